#include "billing/ChannelService.h"

#include "engine/script/Registry.h"

namespace qx {

QX_ENUM(ChannelType, "qx.ChannelType") {
    e.Add("Invalid", ChannelType::Invalid);
}

} // namespace qx
