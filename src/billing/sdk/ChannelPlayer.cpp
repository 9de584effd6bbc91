#include "billing/sdk/ChannelPlayer.h"

#include "engine/core/Json.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

namespace qx {

std::optional<ChannelPlayer> ChannelPlayerResult::GetPlayer() const {
    QX_HOOK(ChannelPlayerResult, GetPlayer);
    if (m_ObjectJSON.empty())
        return std::nullopt;
    const std::optional<Value> record = Json::TryParse(m_ObjectJSON);
    if (!record)
        throw FormatError("the player record is not JSON");
    return Mapper::Read<std::optional<ChannelPlayer>>(*record);
}

QX_CLASS(ChannelPlayer, "qx.ChannelPlayer") {
    c.Stored<&ChannelPlayer::m_PlayerId>("m_PlayerId");
    c.Stored<&ChannelPlayer::m_DisplayName>("m_DisplayName");
    c.Stored<&ChannelPlayer::m_Title>("m_Title");
}

QX_CLASS(ChannelPlayerResult, "qx.ChannelPlayerResult", ChannelResult) {
    c.Stored<&ChannelPlayerResult::m_ObjectJSON>("m_ObjectJSON");
}

} // namespace qx
