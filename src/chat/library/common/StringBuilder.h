#pragma once

#include "engine/core/CompositeFormat.h"
#include "engine/core/Unicode.h"

namespace qx {

/// The chat text toolkit counts in UTF-16 code units. All of it is for one thread: its pools are not locked.
using StringBuilder = std::u16string;

/// The standard text of any value; empty for null.
template <class T>
std::u16string StandardText(const T& value) {
    if constexpr (std::is_null_pointer_v<T>)
        return {};
    else if constexpr (std::is_convertible_v<T, std::u16string_view>)
        return std::u16string(std::u16string_view(value));
    else if constexpr (std::same_as<T, char16_t>)
        return {value};
    else if constexpr (std::same_as<T, std::uint64_t>) // A Value's integers are signed.
        return Unicode::ToUtf16(std::to_string(value));
    else
        return Unicode::ToUtf16(FormatArgument(value).ToText());
}

/// The result of a standard search as the toolkit gives it: -1 for none.
inline int FoundAt(std::size_t position) {
    return position == std::u16string_view::npos ? -1 : static_cast<int>(position);
}

} // namespace qx
