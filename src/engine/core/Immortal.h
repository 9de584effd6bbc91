#pragma once

namespace qx {

/// A static that is never destroyed, for state that the destructors of other statics may still reach at exit.
template <class T>
class Immortal {
public:
    constexpr Immortal() : m_Value() {}
    ~Immortal() {} // NOLINT: leaves the value alive.

    T& operator*() { return m_Value; }
    T* operator->() { return &m_Value; }

private:
    union {
        T m_Value;
    };
};

} // namespace qx
