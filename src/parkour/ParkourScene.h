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

/// A figure's capsule body, in the figure's own units: its scale (1.5 for a troop, 2 for the hero) widens it further.
struct Body {
    float radius, height; ///< The height runs along the figure's up axis, the rounded ends included.
};

/// A soldier of the squad and a troop of an enemy block carry the same body, the troop's as a trigger, so that a fight
/// starts where the two figures' bodies meet. The hero is drawn the widest of the squad, and its body is wider too.
inline constexpr Body TROOP_BODY{0.2f, 0.7f}, HERO_BODY{0.3f, 1};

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
