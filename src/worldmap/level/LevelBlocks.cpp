/*
 * Registers the block list asset and its entry type under script names, marking their fields as
 * stored.
 */
#include "worldmap/level/LevelBlocks.h"

#include "engine/script/Registry.h"

namespace qx {

QX_CLASS(LevelBlockData, "LevelBlockData") {
    c.Stored<&LevelBlockData::Name>("Name");
    c.Stored<&LevelBlockData::Template>("Template");
    c.Stored<&LevelBlockData::Size>("Size");
}

QX_CLASS(LevelBlocks, "LevelBlocks", DataAsset) {
    c.Stored<&LevelBlocks::Blocks>("Blocks");
}

} // namespace qx
