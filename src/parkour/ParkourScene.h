#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/script/LuaRef.h"

/// What the parts of the parkour scene share: its tags, its effect templates and the way back to the scripts.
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

/// An effect's template, which stays loaded. One that is missing is an error only when it is shown.
class Effect {
public:
    Effect() = default;

    /// `name` is its file's below parkour/effect/, without the ending.
    explicit Effect(std::string_view name);

    /// The attack of a troop type; `side` is "just" for the squad's and "back" for an enemy's.
    static Effect Attack(int troopType, std::string_view side);

    /// A copy at the parent's origin.
    SceneObject& ShowUnder(Transform& parent) const;

    /// A copy that stays behind where `source` is now, for that long.
    SceneObject& ShowAt(const Transform& source, float seconds) const;

private:
    SceneObject& Instantiate(Transform* parent, Vector3 localPosition) const;

    std::string m_Path;
    Handle<SceneObject> m_Template;
};

} // namespace qx::parkour
