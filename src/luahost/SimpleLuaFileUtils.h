#pragma once

#include "engine/script/LuaFileLoader.h"

namespace qx {

/// Reads every Lua chunk: "Main.lua" only from the shipped content, data tables from the table folder first, the rest
/// from the patch folder first.
class SimpleLuaFileUtils final : public LuaFileLoader {
public:
    /// Chooses the set of files that end in "64.lua".
    static constexpr bool is64BitProcess = sizeof(void*) == 8;

    static inline bool OpenLZ4 = true;
    static inline bool OpenEncode = true; ///< Read by nothing.

    std::optional<Bytes> ReadFile(const std::string& fileName) override;

    /// A chunk file is its decoded and its stored length, each 32 bits and little-endian, then the stored bytes: an LZ4
    /// block when they are fewer than the decoded ones.
    static Bytes Unwrap(ByteView file);
};

} // namespace qx
