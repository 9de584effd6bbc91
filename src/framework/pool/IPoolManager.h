#pragma once

namespace qx {

class IPoolManager {
public:
    virtual ~IPoolManager() = default;
};

} // namespace qx
