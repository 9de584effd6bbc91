#pragma once

#include "engine/core/Error.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <span>
#include <vector>

namespace qx {

/// An unbounded queue with one lock around every operation. Nothing waits for an element: test Count(), then Dequeue(),
/// which is safe as long as only one thread dequeues.
template <class T>
class SynchronizedQueue {
public:
    SynchronizedQueue() = default;

    /// The storage grows in blocks, so the expected count only has to make sense.
    explicit SynchronizedQueue(int count) {
        if (count < 0)
            throw ArgumentError("a queue cannot have room for {} elements", count);
    }

    explicit SynchronizedQueue(std::span<const T> collection) : m_Queue(collection.begin(), collection.end()) {}

    int Count() const {
        const std::lock_guard lock(m_LockObject);
        return static_cast<int>(m_Queue.size());
    }

    void Clear() {
        std::deque<T> dropped; // Destroyed outside the lock.
        const std::lock_guard lock(m_LockObject);
        dropped.swap(m_Queue);
    }

    bool Contains(const T& obj) const {
        const std::lock_guard lock(m_LockObject);
        return std::find(m_Queue.begin(), m_Queue.end(), obj) != m_Queue.end();
    }

    void CopyTo(std::span<T> array, int arrayIndex) const {
        const std::lock_guard lock(m_LockObject);
        if (arrayIndex < 0 || std::ssize(array) - arrayIndex < std::ssize(m_Queue))
            throw ArgumentError("{} elements do not fit an array of {} from index {}", m_Queue.size(), array.size(),
                                arrayIndex);
        std::copy(m_Queue.begin(), m_Queue.end(), array.begin() + arrayIndex);
    }

    void Enqueue(T value) {
        const std::lock_guard lock(m_LockObject);
        m_Queue.push_back(std::move(value));
    }

    T Dequeue() {
        const std::lock_guard lock(m_LockObject);
        RequireElement();
        T head = std::move(m_Queue.front());
        m_Queue.pop_front();
        return head;
    }

    T Peek() const {
        const std::lock_guard lock(m_LockObject);
        RequireElement();
        return m_Queue.front();
    }

    std::vector<T> ToArray() const {
        const std::lock_guard lock(m_LockObject);
        return {m_Queue.begin(), m_Queue.end()};
    }

    void TrimExcess() {
        const std::lock_guard lock(m_LockObject);
        m_Queue.shrink_to_fit();
    }

private:
    void RequireElement() const {
        if (m_Queue.empty())
            throw Error("cannot read from the queue: it is empty");
    }

    std::deque<T> m_Queue;
    mutable std::mutex m_LockObject;
};

} // namespace qx
