#pragma once

#include <memory>

namespace qx {

/// A plain object of which there is one, made at the first read.
template <class T>
class Singleton {
public:
    virtual ~Singleton() = default;

    static std::shared_ptr<T> Instance() {
        if (!s_Instance) {
            const auto instance = std::make_shared<T>();
            static_cast<Singleton&>(*instance).New();
            s_Instance = instance;
        }
        return s_Instance;
    }

    /// Forgets the instance.
    static void Destory() { s_Instance = nullptr; }

protected:
    /// Runs once on each new instance.
    virtual void New() {}

private:
    static inline std::shared_ptr<T> s_Instance;
};

} // namespace qx
