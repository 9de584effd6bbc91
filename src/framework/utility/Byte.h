#pragma once

namespace qx::Utility {

/// Operations on 32-bit integers. Shift counts are taken modulo 32.
class Byte {
public:
    static int Lshift(int v, int c);
    static int Rshift(int v, int c); ///< Copies the sign bit in.
    static int Band(int v1, int v2);
    static int Bor(int v1, int v2);
    static int Bxor(int v1, int v2);
};

} // namespace qx::Utility
