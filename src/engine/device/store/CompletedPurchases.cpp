/*
 * Remembers across runs which purchases were handed over, so that the store clients do not deliver
 * them again. The list is loaded at first use, then kept in memory, and each Register writes it
 * back whole.
 */
#include "engine/device/store/CompletedPurchases.h"

#include "engine/core/Console.h"
#include "engine/core/Json.h"
#include "engine/core/Mapper.h"
#include "engine/core/Preferences.h"

#include <algorithm>

namespace qx {
namespace {

// Changing this key would lose the list of existing players.
constexpr const char* KEY = "COMPLETED_TRANSACTIONS_LIST_KEY";

/// A damaged list counts as empty: delivering a purchase twice is better than never.
std::vector<std::string> Load() {
    try {
        return Mapper::Read<std::vector<std::string>>(Json::Parse(Preferences::GetString(KEY, "{}"))["Completed"]);
    } catch (const FormatError&) {
        Console::Error("[Store] The preference {} is damaged: owned purchases will be delivered again.", KEY);
        return {};
    }
}

std::vector<std::string>& Ids() {
    // Read from the preferences once per run; a later change made there directly goes unnoticed.
    static std::vector<std::string> ids = Load();
    return ids;
}

} // namespace

void CompletedPurchases::Register(const std::string& id) {
    if (id.empty())
        return;
    // An id registered twice is listed twice, which makes no difference to Contains.
    Ids().push_back(id);
    Preferences::SetString(KEY, Json::Write(Value::Dict{{"Completed", Mapper::Write(Ids())}}));
    // Forces the write now, before the caller tells the store that the purchase is finished.
    Preferences::Save();
}

bool CompletedPurchases::Contains(const std::string& id) {
    return !id.empty() && std::ranges::find(Ids(), id) != Ids().end();
}

} // namespace qx
