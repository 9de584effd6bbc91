#pragma once

namespace qx {

class IHttpManager {
public:
    virtual ~IHttpManager() = default;
};

} // namespace qx
