/*
 * Gives scripts the shift and bitwise operators as functions of two integers, without any state.
 */
#include "framework/utility/Byte.h"

#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

namespace qx {

using Utility::Byte;

// The mask keeps the count within 0 to 31, as C++ leaves other counts undefined: 33 shifts by 1
// and -1 by 31.
int Byte::Lshift(int v, int c) {
    QX_HOOK_STATIC(Byte, Lshift, v, c);
    return v << (c & 31);
}

int Byte::Rshift(int v, int c) {
    QX_HOOK_STATIC(Byte, Rshift, v, c);
    return v >> (c & 31);
}

int Byte::Band(int v1, int v2) {
    QX_HOOK_STATIC(Byte, Band, v1, v2);
    return v1 & v2;
}

int Byte::Bor(int v1, int v2) {
    QX_HOOK_STATIC(Byte, Bor, v1, v2);
    return v1 | v2;
}

int Byte::Bxor(int v1, int v2) {
    QX_HOOK_STATIC(Byte, Bxor, v1, v2);
    return v1 ^ v2;
}

QX_CLASS(Byte, "qx.Utility.Byte") {
    c.Static<&Byte::Lshift>("Lshift");
    c.Static<&Byte::Rshift>("Rshift");
    c.Static<&Byte::Band>("Band");
    c.Static<&Byte::Bor>("Bor");
    c.Static<&Byte::Bxor>("Bxor");
}

} // namespace qx
