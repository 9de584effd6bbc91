#pragma once

#include "engine/core/Sole.h"

namespace qx {

/// A plain object of which there is one, made at the first read.
template <class T>
class Singleton {
public:
    virtual ~Singleton() = default;

    static std::shared_ptr<T> Instance() {
        return s_Instance.Shared([] {
            const auto instance = std::make_shared<T>();
            static_cast<Singleton&>(*instance).New();
            return instance;
        });
    }

    /// Forgets the instance.
    static void Destory() { s_Instance.Forget(); }

protected:
    /// Runs once on each new instance.
    virtual void New() {}

private:
    static inline Sole<T> s_Instance;
};

} // namespace qx
