#pragma once

#include "engine/core/EngineObject.h"
#include "engine/core/Immortal.h"

#include <memory>

namespace qx {

// The one instance of a class. What holds it says when it dies at exit:
//
// - A plain object is a Sole: a std::shared_ptr in an Immortal. It lives until the process ends, because the
//   destructors of other statics and the network thread may still reach it. Forget lets it go; the next read that
//   makes one makes a new one.
// - An engine object, such as a component, is a SoleHandle: a Handle. It dies when it is destroyed, with its scene
//   object or at the latest when FrameLoop::Shutdown destroys the engine objects, and the next read that makes one
//   makes it anew.
// - A static that runs a thread's network loop, on a thread of its own or on the main thread between frames, is an
//   ordinary static of its source file. It stops at FrameStages::s_Shutdown; one that owns its thread joins it there,
//   and again in its destructor for a run that ends without that stage.
// - Any other state that a destructor may still reach at exit is an Immortal, which is never destroyed.
//
// Neither holder takes a lock: both are for the main thread, unless the instance is made there before any other
// thread reads it.

/// The one instance of a plain object.
template <class T>
class Sole {
public:
    constexpr Sole() = default;

    /// Null when there is none.
    T* Find() const { return m_Instance->get(); }
    explicit operator bool() const { return Find() != nullptr; }

    /// Makes the instance with `make`, which returns a std::shared_ptr to it, when there is none.
    template <class Make>
    const std::shared_ptr<T>& Shared(Make&& make) {
        if (!*m_Instance)
            *m_Instance = make();
        return *m_Instance;
    }

    /// Makes the instance with T's default constructor when there is none.
    T& Get() {
        return *Shared([] { return std::make_shared<T>(); });
    }

    template <class Make>
    T& Get(Make&& make) {
        return *Shared(std::forward<Make>(make));
    }

    /// Replaces any earlier instance.
    void Set(std::shared_ptr<T> instance) { *m_Instance = std::move(instance); }

    /// Lets the instance go; it dies once nothing else holds it.
    void Forget() { m_Instance->reset(); }

private:
    mutable Immortal<std::shared_ptr<T>> m_Instance;
};

/// The one instance of an engine object.
template <class T>
class SoleHandle : public Handle<T> {
public:
    using Handle<T>::Handle;

    /// Finds or makes the instance with `make`, which returns a T&, when there is none or it has been destroyed.
    template <class Make>
    T& Get(Make&& make) {
        if (T* instance = this->Get())
            return *instance;
        T& instance = make();
        *this = instance;
        return instance;
    }

    using Handle<T>::Get;
};

} // namespace qx
