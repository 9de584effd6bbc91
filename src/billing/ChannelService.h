#pragma once

namespace qx {

enum class ChannelType { Invalid = -1 };

class ChannelService {
public:
    static ChannelType GetChannelType() { return ChannelType::Invalid; }
};

} // namespace qx
