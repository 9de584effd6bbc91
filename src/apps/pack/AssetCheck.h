#pragma once

#include "engine/core/Bytes.h"

#include <map>
#include <string>
#include <vector>

namespace qx {

/// One archive of the source tree: its assets by short path, and the archives that it names under "needs".
struct ArchivePlan {
    std::map<std::string, Bytes> assets;
    std::vector<std::string> needs;
    bool isOptional = false;
};
using ArchivePlans = std::map<std::string, ArchivePlan>;

/// What the player would find broken in the assets, each fault as "assets/ui/a.template: components[0].m_Size: ...":
/// component classes and members that the registry does not have, {"$asset": ...} references that no archive within
/// reach holds or whose "#part" the asset lacks, {"$object": ...} paths that lead nowhere, atlas rectangles outside
/// their texture, shaders that do not parse, unknown shader names and mesh indices beyond the vertices.
std::vector<std::string> FindAssetFaults(const ArchivePlans& plans);

} // namespace qx
