#pragma once

#include "engine/core/Type.h"
#include "framework/pool/RefCollection.h"

namespace qx {

/// Free lists of reusable records, one for each exact run-time type. A holder stops using a record once it has released
/// it. The forms that take a Type need it in the class registry. Any thread.
class RefPool {
public:
    /// The number of record types used since the last ClearAll.
    static int Count();

    template <class T>
    static std::shared_ptr<T> Acquire() {
        return GetRefCollection(typeid(T))->Acquire<T>();
    }
    static std::shared_ptr<IRef> Acquire(const Type* refType);

    static void Release(const std::shared_ptr<IRef>& refObj);

    template <class T>
    static void Add(int count) {
        GetRefCollection(typeid(T))->Add<T>(count);
    }
    static void Add(const Type* refType, int count);

    template <class T>
    static void Remove(int count) {
        GetRefCollection(typeid(T))->Remove(count);
    }
    static void Remove(const Type* refType, int count);

    template <class T>
    static void RemoveAll() {
        GetRefCollection(typeid(T))->RemoveAll();
    }
    static void RemoveAll(const Type* refType);

    static void ClearAll();

private:
    static std::shared_ptr<RefCollection> GetRefCollection(const std::type_info& refType);
    static std::shared_ptr<RefCollection> GetRefCollection(const Type* refType);
};

} // namespace qx
