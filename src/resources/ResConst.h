#pragma once

#include <string>

namespace qx {

/// The asset-mode switches.
class ResConst {
public:
    static inline const std::string BundleSuffix = ".asb";

    /// Set by the framework entry; the facade reads it once, to choose the resource manager.
    static inline bool IsEditorMode = false;

    /// For the scripts alone.
    static inline bool IsDebugOptional = false;

    /// The plain file readers skip the patch folder. Archives still come from it.
    static inline bool IsLoadStreamingOnly = false;
};

} // namespace qx
