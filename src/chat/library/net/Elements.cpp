#include "chat/library/net/Elements.h"

#include "chat/library/net/RecordRegistration.h"

namespace qx {

QX_CHAT_RECORD(OfflineMessage, chat_info, time, msg_id)
QX_CHAT_RECORD(RoomMessage, chat_info, time, msg_id)
QX_CHAT_RECORD(OfflineServerNotify, notify, time)
QX_CHAT_RECORD(OfflineServerSysMsg, notify, time)
QX_CHAT_RECORD(Group_Info, owner_accid, group_name, usr_list, miss_msg_num, latest_msgid)

} // namespace qx
