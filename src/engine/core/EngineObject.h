#pragma once

#include "engine/core/Immortal.h"
#include "engine/core/Object.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qx {

/// A scene object, a component or an asset: made with Make<T>(), owned by the engine, remembered through a Handle.
///
/// Destroying one makes its handles null, but its memory stays until the frame ends. So a plain pointer or reference
/// is safe for the rest of the frame whatever a callback does, and must not be kept any longer. Main thread only.
class EngineObject : public Object {
public:
    struct Id {
        std::uint32_t index = 0;
        std::uint32_t generation = 0; ///< 0 names no object.
        bool operator==(const Id&) const = default;
    };

    EngineObject(const EngineObject&) = delete;
    EngineObject& operator=(const EngineObject&) = delete;
    ~EngineObject() override;

    /// The living object of that id, or null.
    static EngineObject* FromId(Id id) {
        return id.generation != 0 && (*s_Slots)[id.index].generation == id.generation ? (*s_Slots)[id.index].object
                                                                                      : nullptr;
    }

    Id GetId() const { return m_Id; }
    bool IsAlive() const { return FromId(m_Id) != nullptr; }

    virtual const std::string& Name() const { return m_Name; }
    virtual void SetName(std::string name) { m_Name = std::move(name); }

    void Destroy(); ///< At the end of the frame.
    void DestroyAfter(float seconds);
    void DestroyNow();

    /// This object seen as the given class: itself, or what stands for it there (a scene object's component, a
    /// texture's sprite). Null when there is no such thing.
    virtual EngineObject* As(const Type& type);

    /// A named thing inside this object (a child of a template, a sprite of an atlas), or null.
    virtual EngineObject* FindPart(std::string_view /*name*/) { return nullptr; }

    static int AliveCount();

    /// The end of a frame: carries out the destructions asked for and frees the memory of the destroyed.
    static void FinishFrame();
    static void DestroyAll();

protected:
    EngineObject();

    /// True from the moment destruction begins.
    bool IsDying() const { return m_Dying; }

    /// Called once when the object is destroyed, while its handles still reach it.
    virtual void OnRelease() {}

    /// False for an object that only goes together with its owner; destroying it is then an error.
    virtual bool CanBeDestroyed() const { return true; }

private:
    struct Slot {
        EngineObject* object;
        std::uint32_t generation;
    };

    void RequireDestroyable() const;
    void FreeSlot();

    static inline Immortal<std::vector<Slot>> s_Slots;

    Id m_Id;
    bool m_Dying = false;
    std::string m_Name;
};

template <std::derived_from<EngineObject> T, class... Args>
T& Make(Args&&... args) {
    return *new T(std::forward<Args>(args)...);
}

[[noreturn]] void ThrowNullHandle();

/// A class derived from Base, and not Base itself.
template <class Derived, class Base>
concept StrictlyDerivedFrom = std::derived_from<Derived, Base> && !std::same_as<Derived, Base>;

/// A generation-checked reference to an EngineObject: once the object is destroyed it reads as null.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : m_Id(object ? object->GetId() : EngineObject::Id()) {}
    Handle(T& object) : m_Id(object.GetId()) {}

    template <StrictlyDerivedFrom<T> Derived>
    Handle(const Handle<Derived>& other) : m_Id(other.GetId()) {}

    T* Get() const { return static_cast<T*>(EngineObject::FromId(m_Id)); }
    explicit operator bool() const { return EngineObject::FromId(m_Id) != nullptr; }

    /// Both throw when the handle is null.
    T& operator*() const {
        T* object = Get();
        if (!object)
            ThrowNullHandle();
        return *object;
    }
    T* operator->() const { return &**this; }

    EngineObject::Id GetId() const { return m_Id; }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }

private:
    EngineObject::Id m_Id;
};

} // namespace qx
