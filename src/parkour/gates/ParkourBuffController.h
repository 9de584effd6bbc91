#pragma once

#include "engine/core/Sole.h"
#include "parkour/gates/ParkourBuffUnitBase.h"

namespace qx {

/// The container of the gates: those that are active below it at its creation, depth first.
class ParkourBuffController final : public Component {
public:
    static inline SoleHandle<ParkourBuffController> Instance;

    /// Pairs records with gates, as far as both go.
    void SetBuffData(const std::vector<Buff>& list);

    /// Hands the scripts every gate's icon root.
    void InitBuffData();

private:
    void OnCreate() override;

    std::vector<Handle<ParkourBuffUnitBase>> m_Objs;
};

} // namespace qx
