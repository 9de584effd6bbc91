// The kinds of field in chat records. All but the numbers can be null, on the wire and here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qx {

using ChatText = std::optional<std::string>;

template <class Element>
using ChatList = std::optional<std::vector<std::optional<Element>>>;

/// Keeps the order of its keys.
template <class Item>
using ChatMap = std::optional<std::vector<std::pair<std::string, Item>>>;

} // namespace qx
