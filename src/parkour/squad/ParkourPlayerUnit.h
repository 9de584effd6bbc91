#pragma once

#include "parkour/Effect.h"
#include "parkour/ParkourFigure.h"
#include "parkour/squad/ParkourPlayerUnitBase.h"

namespace qx {

/// A soldier of the squad: traps kill it, and a narrowing that it touches holds the squad in.
class ParkourPlayerUnit final : public ParkourPlayerUnitBase {
public:
    using Callback = std::function<void(const ParkourFigure::Inst&)>;

    /// `callback` gets `inst` when the soldier dies.
    void Settings(const Callback& callback, const ParkourFigure::Inst& inst);

    /// For all soldiers.
    void SetAttackEffect(const parkour::Effect& effect);

    void LoadAttackEffect(const std::string& key);
    void LoadBuffEffect(int value); ///< The up effect unless `value` is 0.
    void LoadEffect(const std::string& key, float time);

    /// Its death.
    void RemoveExe();
    void RefreshRemainSoldierCount();

    void HandleTriggerEnter(Collider& other) override;

private:
    void OnCreate() override;

    /// Adds the soldier's id to the effect's name.
    SceneObject& Sign(SceneObject& effect) const;

    static inline std::map<std::string, parkour::Effect> s_EffectPath;

    Callback m_Callback;
    ParkourFigure::Inst m_SelfInst;
};

} // namespace qx
