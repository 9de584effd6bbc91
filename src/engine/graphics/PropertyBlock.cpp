/*
 * Numbers property names by their place in one shared list, and keeps a single entry for each
 * property in a block.
 */
#include "engine/graphics/PropertyBlock.h"

#include <algorithm>
#include <deque>

namespace qx {
namespace {

// A deque, since Name() hands out references that must survive later additions.
std::deque<std::string>& Names() {
    static std::deque<std::string> names;
    return names;
}

} // namespace

// A name not found gives the list's size, which is the index it gets when appended: the fourth
// name gets 3.
PropertyId::PropertyId(std::string_view name) : m_Index(std::ranges::find(Names(), name) - Names().begin()) {
    if (m_Index == Names().size())
        Names().emplace_back(name);
}

PropertyId PropertyId::MainTexture() {
    static const PropertyId id("_MainTex");
    return id;
}

const std::string& PropertyId::Name() const {
    return Names()[m_Index];
}

void PropertyBlock::Set(const Entry& entry) {
    const auto existing = std::ranges::find(m_Entries, entry.id, &Entry::id);
    if (existing != m_Entries.end())
        *existing = entry;
    else
        m_Entries.push_back(entry);
}

} // namespace qx
