#pragma once

#include "engine/core/CompositeFormat.h"
#include "engine/core/FixedText.h"
#include "framework/pool/IRef.h"

#include <deque>
#include <mutex>
#include <typeinfo>

namespace qx {

/// The free list and the statistics of one record type. Any thread.
class RefCollection {
public:
    using Factory = std::shared_ptr<Object> (*)();

    template <std::derived_from<IRef> T>
    static std::shared_ptr<Object> Construct() {
        return std::make_shared<T>();
    }

    explicit RefCollection(const std::type_info& refType) : m_RefType(refType) {}

    const std::type_info& RefType() const { return m_RefType; }
    int UsingRefCount() const { return Read(m_UsingRefCount); }
    int AcquireRefCount() const { return Read(m_AcquireRefCount); }
    int ReleaseRefCount() const { return Read(m_ReleaseRefCount); }
    int AddRefCount() const { return Read(m_AddRefCount); }
    int RemoveRefCount() const { return Read(m_RemoveRefCount); }

    template <class T>
    std::shared_ptr<T> Acquire() {
        RequireType(typeid(T), FixedText("Type = {0} is invalid."));
        return std::static_pointer_cast<T>(Acquire(Construct<T>));
    }
    std::shared_ptr<IRef> Acquire(Factory construct);

    /// Clears the record first, even one that turns out to be on the free list already.
    void Release(const std::shared_ptr<IRef>& reference);

    template <class T>
    void Add(int count) {
        RequireType(typeid(T), FixedText("Type={0} is invalid."));
        Add(Construct<T>, count);
    }
    void Add(Factory construct, int count);

    /// Drops the records that have been free longest.
    void Remove(int count);
    void RemoveAll();

private:
    void RequireType(const std::type_info& type, CompositeFormatString<1> message) const;

    int Read(const int& counter) const {
        const std::lock_guard lock(m_Lock);
        return counter;
    }

    mutable std::mutex m_Lock;
    std::deque<std::shared_ptr<IRef>> m_RefQueue;
    const std::type_info& m_RefType;
    int m_UsingRefCount = 0, m_AcquireRefCount = 0, m_ReleaseRefCount = 0, m_AddRefCount = 0, m_RemoveRefCount = 0;
};

} // namespace qx
