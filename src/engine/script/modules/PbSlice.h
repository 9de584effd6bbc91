#pragma once

#include "engine/script/modules/PbFormat.h"
#include "engine/script/modules/PbUserdata.h"

#include <memory>
#include <vector>

namespace qx {

/// What a pb.slice holds: a copy of the bytes it reads, and a stack of views into them, the whole first.
struct PbSlice {
    static constexpr const char* NAME = "pb.Slice";
    static constexpr std::uint64_t TAG = 0x70622E536C696365;

    /// Shared, so that a reader keeps them while a finaliser resets the slice.
    std::shared_ptr<const std::string> bytes;
    std::vector<PbView> views{1};

    std::string_view Bytes() const { return bytes ? std::string_view(*bytes) : std::string_view(); }
    PbView& Top() { return views.back(); }
    /// What the current view has left.
    std::string_view Rest() { return Bytes().substr(Top().at, Length()); }
    std::size_t Length() { return Top().end - Top().at; }
};

using PbSliceData = PbUserdata<PbSlice>;

} // namespace qx
