#pragma once

#include <memory>

namespace qx {

class Type;

/// Holds the body of T's QX_CLASS. A class that registers private members says `friend struct Description<T>;`.
template <class T>
struct Description;

/// The root of every class whose instances scripts can hold. Plain game objects live in a std::shared_ptr; scene
/// objects, components and assets are EngineObjects.
class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;

    /// The most derived registered class of this object.
    const Type& GetType() const;

protected:
    /// The owning pointer of a plain object, to keep it alive across a callback: `auto self = SharedFrom(this);`.
    template <class T>
    static std::shared_ptr<T> SharedFrom(T* self) {
        return std::static_pointer_cast<T>(self->shared_from_this());
    }
};

} // namespace qx
