#pragma once

#include "parkour/gates/ParkourBuffUnitBase.h"

namespace qx {

/// On the parent of two gates, of which only one can be taken.
class ParkourBuffUnitRoot final : public Component {
public:
    /// Closes both gates and gives them their weakened look.
    void SetUnitInvisible();

    Handle<ParkourBuffUnitBase> m_Left, m_Right;
};

} // namespace qx
