#pragma once

#include <string>

/// Bytes as hex text for people to read: "0A FF 01", upper case, a space between bytes.
namespace qx::pbhex {

std::string Encode(std::string_view bytes);

/// Takes upper and lower case, and spaces anywhere; throws a FormatError naming what else it finds.
std::string Decode(std::string_view text);

} // namespace qx::pbhex
