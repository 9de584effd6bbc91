#pragma once

#include "engine/device/store/ChannelSkuDetails.h"

namespace qx {

/// Products in the order they were added. An id may come more than once.
class ProductList {
public:
    /// The templates that the game has declared for the Android stores, and for the App Store.
    static ProductList s_Android, s_AppStore;

    void Add(const ChannelSkuDetails& details) { m_Entries.push_back(std::make_shared<ChannelSkuDetails>(details)); }
    void Clear() { m_Entries.clear(); }

    /// The first entry of that id; null when there is none.
    std::shared_ptr<ChannelSkuDetails> Find(std::string_view sku) const;

    std::vector<std::string> Ids() const;
    const std::vector<std::shared_ptr<ChannelSkuDetails>>& Entries() const { return m_Entries; }

private:
    std::vector<std::shared_ptr<ChannelSkuDetails>> m_Entries;
};

} // namespace qx
