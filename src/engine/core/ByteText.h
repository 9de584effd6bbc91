#pragma once

#include "engine/core/Bytes.h"

/// Bytes written as text.
namespace qx {

/// Two lower-case digits a byte.
std::string EncodeHex(ByteView bytes);

std::string EncodeBase64(ByteView bytes);

/// Ignores white space; throws a FormatError for anything else that is not padded Base64.
Bytes DecodeBase64(std::string_view text);

} // namespace qx
