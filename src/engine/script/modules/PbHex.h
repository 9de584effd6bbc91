#pragma once

#include <string>

/// Bytes as hex text for people to read: "0A FF 01", upper case, a space between bytes.
namespace qx::pbhex {

std::string Encode(std::string_view bytes);

/// Pairs the hex digits of `text`, of either case, passing over all else; a digit left over at the end is dropped.
std::string Decode(std::string_view text);

} // namespace qx::pbhex
