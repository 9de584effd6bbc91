/*
 * Searches products by id in the order they were added, and lists their ids in that order too, so
 * a repeated id is listed again.
 */
#include "engine/device/store/ProductList.h"

namespace qx {

ProductList ProductList::s_Android, ProductList::s_AppStore;

std::shared_ptr<ChannelSkuDetails> ProductList::Find(std::string_view sku) const {
    for (const auto& entry : m_Entries)
        if (entry->m_Sku == sku)
            return entry;
    return nullptr;
}

std::vector<std::string> ProductList::Ids() const {
    std::vector<std::string> ids;
    ids.reserve(m_Entries.size());
    for (const auto& entry : m_Entries)
        ids.push_back(entry->m_Sku);
    return ids;
}

} // namespace qx
