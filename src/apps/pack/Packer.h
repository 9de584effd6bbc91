#pragma once

#include <string>

namespace qx {

struct PackOptions {
    std::string source;
    std::string output;
    std::string platform = "android";
    std::string expansion; ///< The expansion file to write; empty for none.
};

/// Turns a source tree into shipped content (docs/content.md). A broken tree throws an Error that names the file,
/// before anything is written.
void Pack(const PackOptions& options);

} // namespace qx
