#pragma once

#include <string>

namespace qx {

/// How scripts declare their products to an in-app client, before it connects.
class IChannelGeneral {
public:
    virtual ~IChannelGeneral() = default;

    virtual void ClearProduct() = 0;

    /// `type` is a SkuType on Android and means nothing elsewhere.
    virtual void RegisterProduct(const std::string& productId, int type) = 0;
};

} // namespace qx
