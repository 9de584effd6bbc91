#pragma once

#include <string>

namespace qx {

/// One listed object of the bucket or the CDN.
struct COSObject {
    std::string key;  ///< Its full name.
    std::string eTag; ///< Its version, as the listing gives it.
    int priority = 0; ///< The resync fetches the highest first.
};

} // namespace qx
