#pragma once

#include "engine/scene/Component.h"

namespace qx {

/// Builds the script state and runs the main script. The state outlives it.
class SimpleLuaClient final : public Component {
public:
    /// Whether the main script ran to its end.
    bool HasStarted() const { return m_HasStarted; }

private:
    void OnCreate() override;

    void InitLoader();
    void OpenLibs();
    void StartMain();

    bool m_HasStarted = false;
};

} // namespace qx
