#pragma once

#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "support/DeviceCalls.h"
#include "support/GameTest.h"

namespace qx::test {

/// The game as built for one channel. Scripts have `U`, the facade; `hear`, a callback that appends its arguments to
/// `heard`; and `observe()`, after which transactions gather in `updates`.
class BillingTest : public GameTest {
protected:
    /// `device` holds further members of device.json.
    void Configure(const std::string& channel, const std::string& device = "") {
        Source("qx_config.json", Json::Write(Value::Dict{{"channelId", channel}}));
        Value config = Json::Parse("{" + device + "}");
        if (channel == "AppStore")
            config.Set("platform", "ios");
        Device(Json::Write(config));
    }

    void StartOn(const std::string& channel, const std::string& device = "") {
        Configure(channel, device);
        Lua(R"(
            U, State, heard, updates = qx.UltimateUtil, qx.TransactionState, {}, {}
            function hear(...) heard[#heard + 1] = {...} end
            function observe()
                U.TransactionObserver.onTransactionUpdated = function(t) updates[#updates + 1] = t end
            end
        )");
    }

    /// The product ids in the store's ledger.
    std::vector<std::string> Owned() {
        std::vector<std::string> ids;
        const Value ledger = Json::ReadOptionalFile(folder.Path("device/ledger.json"));
        if (const Value* owned = ledger.Find("owned"))
            for (const Value& purchase : owned->AsList())
                ids.push_back(purchase["m_Sku"].AsText());
        return ids;
    }

    DeviceCalls calls{folder};
};

} // namespace qx::test
