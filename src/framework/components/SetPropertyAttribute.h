#pragma once

#include <map>
#include <string>

namespace qx {

/// Marks a stored field for the content tools: an edit of it is to go through the setter of the property `Name`. The
/// run time only carries the marker.
struct SetPropertyAttribute {
    explicit SetPropertyAttribute(std::string name) : Name(std::move(name)) {}

    std::string Name;
    bool IsDirty = false;
};

/// A component's markers, by the name that each field is stored under.
using FieldMarkers = std::map<std::string, SetPropertyAttribute, std::less<>>;

} // namespace qx
