#pragma once

#include "billing/signin/IGameGeneral.h"
#include "engine/device/signin/PlatformSignInClient.h"

namespace qx {

/// The sign-in of every channel without an identity service.
class GameEditor final : public EditorSignInClient, public IGameGeneral {
public:
    void Login(ChannelType type, const Callback& callback) override;
};

} // namespace qx
