#pragma once

#include "engine/core/Console.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace qx {

/// A main-thread event. A listener may connect and disconnect others or itself; one that throws is reported and does
/// not stop the rest.
template <class... Args>
class Signal {
public:
    using Id = int; ///< Never 0.

    Id Connect(std::function<void(Args...)> listener) {
        Change().push_back(std::make_shared<Entry>(++m_LastId, std::move(listener)));
        return m_LastId;
    }

    void Disconnect(Id id) {
        std::erase_if(Change(), [id](const std::shared_ptr<Entry>& entry) {
            entry->connected = entry->id != id;
            return !entry->connected;
        });
    }

    void Emit(Args... args) const {
        if (const auto entries = m_Entries)
            for (const auto& entry : *entries)
                if (entry->connected)
                    Console::Guard([&] { entry->listener(args...); });
    }

private:
    struct Entry {
        Entry(Id id, std::function<void(Args...)> listener) : id(id), listener(std::move(listener)) {}

        Id id;
        std::function<void(Args...)> listener;
        std::atomic<bool> connected = true; ///< A SharedSignal's copy may be emitting while another thread disconnects.
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

    /// A fresh copy of the list, so that a running Emit keeps the one it started with.
    Entries& Change() {
        m_Entries = std::make_shared<Entries>(m_Entries ? *m_Entries : Entries());
        return *m_Entries;
    }

    std::shared_ptr<Entries> m_Entries;
    Id m_LastId = 0;
};

/// A Signal that any thread may connect to and disconnect from; it is emitted on one thread.
template <class... Args>
class SharedSignal {
public:
    using Id = typename Signal<Args...>::Id;

    Id Connect(std::function<void(Args...)> listener) {
        const std::lock_guard lock(m_Lock);
        return m_Signal.Connect(std::move(listener));
    }

    void Disconnect(Id id) {
        const std::lock_guard lock(m_Lock);
        m_Signal.Disconnect(id);
    }

    /// Outside the lock, so that listeners may connect and disconnect.
    void Emit(Args... args) const {
        std::unique_lock lock(m_Lock);
        const Signal<Args...> current = m_Signal;
        lock.unlock();
        current.Emit(args...);
    }

private:
    mutable std::mutex m_Lock;
    Signal<Args...> m_Signal;
};

} // namespace qx
