/*
 * Turns text into an enumeration value, trying it first as a number and then as a list of member
 * names.
 */
#include "framework/extension/EnumExtension.h"

#include "engine/core/Error.h"
#include "engine/core/Strings.h"

#include <algorithm>

namespace qx {

std::int64_t EnumExtension::Parse(const Type& type, std::string_view text, bool ignoreCase) {
    if (const auto number = ParseInteger<int>(Trim(text)))
        return *number;

    std::int64_t flags = 0;
    for (const std::string& piece : Split(text, ',')) {
        const std::string_view name = Trim(piece);
        const auto member = std::ranges::find_if(type.enumerators, [&](const Type::Enumerator& known) {
            return ignoreCase ? ToLower(known.name) == ToLower(name) : known.name == name;
        });
        if (member == type.enumerators.end())
            throw ArgumentError(type.NoEnumerator(name));
        // With members of the values 1 and 4, both names together give 5; a repeated name changes
        // nothing.
        flags |= member->value;
    }
    return flags;
}

} // namespace qx
