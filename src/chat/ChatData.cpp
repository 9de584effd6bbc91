#include "chat/ChatData.h"

#include "chat/library/net/ClientReplies.h"
#include "engine/script/Registry.h"

namespace qx {

QX_CLASS(ChatData, "com.vemo.chat.msg.ChatData") {
    c.New<const Web_TC_Say&>();
    c.New<OfflineMessage>(); // To scripts, the elements of all histories are tables with the same three members.
    c.Field<&ChatData::time>("time");
    c.Field<&ChatData::chatinfoid>("chatinfoid");
    c.Field<&ChatData::jsonStr>("jsonStr");
}

} // namespace qx
