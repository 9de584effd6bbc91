#pragma once

#include "billing/IChannelGeneral.h"
#include "engine/device/store/PlatformStoreClient.h"

/// The clients of the systems' own stores, to which the game adds only the registration of products.
namespace qx {

class ChannelAndroidGoogle final : public GooglePlayClient, public IChannelGeneral {
public:
    void ClearProduct() override;
    void RegisterProduct(const std::string& productId, int type) override;
};

class ChannelIOSOfficial final : public AppStoreClient, public IChannelGeneral {
public:
    void ClearProduct() override;
    void RegisterProduct(const std::string& productId, int type) override;
};

/// Needs no registration, and ignores it.
class ChannelEditor final : public EditorStoreClient, public IChannelGeneral {
public:
    void ClearProduct() override;
    void RegisterProduct(const std::string& productId, int type) override;
};

} // namespace qx
