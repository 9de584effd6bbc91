#pragma once

#include "engine/core/EngineObject.h"

namespace qx {

/// The base of assets that are nothing but stored members. Their file is a JSON object: "class", then the members.
class DataAsset : public EngineObject {
public:
    static constexpr const char* ENDING = ".asset";

protected:
    DataAsset() = default;
};

} // namespace qx
