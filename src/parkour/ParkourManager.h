#pragma once

#include "engine/script/LuaRef.h"

namespace qx {

/// The scripts' commands to the parkour scene, which must be loaded. A nil table does nothing, and one that cannot be
/// read is an error that applies nothing. docs/scripting.md describes the tables and the order of a run.
class ParkourManager final : public Object {
public:
    static void SetParkourData(const LuaTable& table);
    static void SetNpcData(const LuaTable& table);

    /// Also starts the run.
    static void InitBuffObj(const LuaTable& table);

    static void SetMove();
    static void SetStop();

    /// Resumes after a battle, and hides the block that was fought.
    static void SetIsMove();

    static void ResetSoliderCount(double count);

    /// Resets what outlives the scene, for the next run.
    static void LeaveMap();
};

} // namespace qx
