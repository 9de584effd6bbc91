#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace qx {

/// Finds a name in a list of names that only grows at its end, without walking the list: a world map places hundreds of
/// thousands of pieces by name. It catches up with the names added since its last look.
class NameIndex {
public:
    /// The place of the name's first appearance in `names`, or the list's size when it is not there.
    std::size_t Find(const std::vector<std::string>& names, const std::string& name) {
        for (; m_Known < names.size(); ++m_Known)
            m_Places.emplace(names[m_Known], m_Known);
        const auto found = m_Places.find(name);
        return found == m_Places.end() ? names.size() : found->second;
    }

private:
    std::unordered_map<std::string, std::size_t> m_Places;
    std::size_t m_Known = 0; ///< How many names of the list are in m_Places.
};

} // namespace qx
