#pragma once

#include <string>

namespace qx {

/// The ids of the transactions whose goods the game has handed over, kept in the preferences. Main thread only.
class CompletedPurchases {
public:
    /// On disk when this returns. An empty id names no purchase: it is never registered and never found.
    static void Register(const std::string& id);
    static bool Contains(const std::string& id);
};

} // namespace qx
