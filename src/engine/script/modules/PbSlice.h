#pragma once

#include "engine/script/modules/PbFormat.h"
#include "engine/script/modules/PbUserdata.h"

#include <memory>
#include <vector>

namespace qx {

/// What a pb.slice holds: a copy of all the bytes it was given, and a stack of views into them. A view that
/// s:enter(i, j) made counts i and j from the start of the view it came from, and its start is where that view stood;
/// so a view may begin after its position, or end before it.
struct PbSlice {
    static constexpr const char* NAME = "pb.Slice";
    static constexpr std::uint64_t TAG = 0x70622E536C696365;

    /// Shared, so that a reader keeps them while a finaliser resets the slice.
    std::shared_ptr<const std::string> bytes;
    /// None for a slice of nothing.
    std::vector<PbView> views;

    std::string_view Bytes() const { return bytes ? std::string_view(*bytes) : std::string_view(); }
    PbView Top() const { return views.empty() ? PbView() : views.back(); }
    /// What the current view has left; nothing past the end of the bytes.
    std::string_view Rest() const {
        const PbView top = Top();
        return top.at < top.end && top.end <= Bytes().size() ? Bytes().substr(top.at, top.end - top.at)
                                                             : std::string_view();
    }
    std::size_t Length() const { return Top().at < Top().end ? Top().end - Top().at : 0; }
};

using PbSliceData = PbUserdata<PbSlice>;

} // namespace qx
