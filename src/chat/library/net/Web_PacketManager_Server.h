#pragma once

#include "chat/library/net/Web_PacketManager.h"

namespace qx {

/// The reception table of a game server.
class Web_PacketManager_Server final : public Web_PacketManager {
public:
    void RegisterAllParseHandler() override;
};

} // namespace qx
