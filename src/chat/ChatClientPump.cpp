/*
 * Drives the chat connection from the frame loop, skipping frames without a client because Tick
 * throws when there is none.
 */
#include "chat/ChatClientPump.h"

#include "chat/library/ChatSystem.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

namespace qx {

void ChatClientPump::OnFrame() {
    QX_HOOK(ChatClientPump, OnFrame);
    if (ChatSystem::Instance().Client())
        ChatSystem::Instance().Tick();
}

QX_CLASS(ChatClientPump, "com.vemo.chat.ChatClientPump", Component) {}

} // namespace qx
