#pragma once

#include "engine/script/modules/PbUserdata.h"

namespace qx {

/// What a pb.buffer holds: the bytes written so far.
struct PbBuffer {
    static constexpr const char* NAME = "pb.Buffer";
    static constexpr std::uint64_t TAG = 0x70622E4275666672;

    std::string bytes;

    std::size_t Length() const { return bytes.size(); }
};

using PbBufferData = PbUserdata<PbBuffer>;

} // namespace qx
