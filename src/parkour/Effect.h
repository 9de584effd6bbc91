#pragma once

#include "engine/scene/SceneObject.h"

namespace qx::parkour {

/// An effect's template, which is loaded once and stays. One that is missing is an error only when it is shown.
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
