#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/script/LuaRef.h"

/// What the parts of the parkour scene share: its tags and the way back to the scripts.
namespace qx::parkour {

inline constexpr const char* HERO_TAG = "ParkourHero";
inline constexpr const char* SOLDIER_TAG = "ParkourPlayer";
inline constexpr const char* TROOP_TAG = "ParkourTroop";
inline constexpr const char* TRAP_TAG = "ParkourTrap";
inline constexpr const char* WATER_TAG = "ParkourTrap_Water";
inline constexpr const char* ROAD_TAG = "ParkourRoad";

/// The results that the scripts are told.
inline constexpr int WON = 1, LOST = 2;

inline bool HasTag(const Component& component, std::string_view tag) {
    return component.GetSceneObject().Tag() == tag;
}

/// The loaded scene's T; an error when there is none.
template <class T>
T& Current() {
    if (!T::Instance)
        throw Error("no parkour scene is loaded: there is no {}", TypeOf<T>().ShortName());
    return *T::Instance;
}

/// A missing function is logged and skipped; a failing one throws.
template <class... Args>
void CallScript(std::string_view dottedName, const Args&... args) {
    if (const LuaFunction function = LuaState::FindFunction(dottedName, true))
        function.Call(args...);
}

} // namespace qx::parkour
