#pragma once

#include "engine/core/Application.h"
#include "engine/core/Mapper.h"

namespace qx {

/// The build's switches for the Android expansion file.
class GenObb {
public:
    /// Whether the content ships in an expansion file: yes, unless the build's settings say no.
    static bool USE_OBB() { return Mapper::ReadOr(Application::Setting("useObb"), true); }

    /// Fetch the file from the CDN's test folder.
    static inline bool DEBUG = false;

    /// The stem of the file's name on the CDN.
    static inline std::string OBB_NAME = "qx_2022_03_28_18_40_release_outer_googleplay";
};

} // namespace qx
