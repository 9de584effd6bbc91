/*
 * Overrides the Web_MessageHandler overloads for eight reply types. The using-declaration keeps
 * the base's remaining overloads visible, which the overrides would otherwise hide. An instance
 * can be given to a client's Init, and is then called from that client's Tick.
 */
#pragma once

#include "chat/library/net/Web_MessageHandler.h"

namespace qx {

/// Passes the login reply, chat texts and histories on to ChatClient.
class ChatMessageHandler_Client final : public Web_MessageHandler {
public:
    using Web_MessageHandler::HandleWebPacket;

    void HandleWebPacket(const Web_TC_Login& msg) override;
    void HandleWebPacket(const Web_TC_Say& msg) override;
    void HandleWebPacket(const Web_TC_Notify2& msg) override;
    void HandleWebPacket(const Web_TC_GetPlayerOfflineMsg& msg) override;
    void HandleWebPacket(const Web_TC_GetPlayerMsgList& msg) override;
    void HandleWebPacket(const Web_TC_GetPlayerRecentMsg& msg) override;
    void HandleWebPacket(const Web_TC_Server_GetRoomMsgList& msg) override;
    void HandleWebPacket(const Web_TC_Server_GetRoomRecentMsgList& msg) override;
};

} // namespace qx
