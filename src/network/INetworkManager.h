#pragma once

namespace qx {

class INetworkManager {
public:
    virtual ~INetworkManager() = default;
};

} // namespace qx
