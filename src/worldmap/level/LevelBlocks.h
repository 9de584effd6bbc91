#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/scene/SceneObject.h"

namespace qx {

struct LevelBlockData {
    std::string Name;
    Handle<SceneObject> Template;
    int Size = 0;
};

/// The blocks that levels can be built from.
class LevelBlocks final : public DataAsset {
public:
    std::vector<LevelBlockData> Blocks;
};

} // namespace qx
