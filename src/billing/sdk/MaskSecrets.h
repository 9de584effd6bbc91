#pragma once

#include <string>

namespace qx {

inline constexpr const char* SECRET_MASK = "***";

/// A JSON text fit for a log: tokens, signatures and the store's own records are masked, also in JSON that it carries
/// inside a string. A text that is not JSON is masked as a whole.
std::string MaskSecrets(const std::string& json);

} // namespace qx
