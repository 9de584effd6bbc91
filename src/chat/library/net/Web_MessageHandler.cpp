#include "chat/library/net/Web_MessageHandler.h"

#include "chat/library/ChatSystem.h"
#include "chat/library/net/ClientReplies.h"

namespace qx {

void Web_MessageHandler::HandleWebPacket(const Web_TC_Ping&) {
    if (const auto client = ChatSystem::Instance().Client())
        client->SendEmptyPacket();
}

void Web_MessageHandler::HandleWebPacket(const Web_TC_Multi& msg) {
    if (!msg.msgs)
        return;
    for (const auto& say : *msg.msgs)
        if (say)
            say->HandleMsg(*this);
}

} // namespace qx
