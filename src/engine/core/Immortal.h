#pragma once

#include <utility>

namespace qx {

/// A static that is never destroyed, for state that the destructors of other statics may still reach at exit.
template <class T>
class Immortal {
public:
    constexpr Immortal() : m_Value() {}
    /// Makes the value from these, as a function-local static does once, even when several threads get there.
    template <class... Args>
    explicit Immortal(Args&&... args) : m_Value(std::forward<Args>(args)...) {}
    ~Immortal() {} // NOLINT: leaves the value alive.

    T& operator*() { return m_Value; }
    T* operator->() { return &m_Value; }

private:
    union {
        T m_Value;
    };
};

} // namespace qx
