#pragma once

#include "engine/core/MainThread.h"
#include "engine/core/Value.h"
#include "engine/device/ChannelResult.h"

namespace qx {

/// One request to the simulated store or identity service. The answer that device.json scripts for "<service>.<call>"
/// may hold:
///   "delay"            seconds before anything happens
///   "code", "message"  the request fails with them and changes nothing
///   "reply"            this text or object is the reply, and nothing changes
///   "pending"          the request is carried out but never answered
struct SimulatedRequest {
    using Receiver = std::function<void(const std::string& json)>;

    static Value Failure(int code, std::string_view message);

    /// The receiver runs on the device's thread.
    void Send(Receiver receiver = nullptr) const;

    /// The callback runs on the main thread.
    template <class Result>
    void SendDecoded(ResultCallback<Result> callback) const {
        Send([callback](const std::string& json) {
            MainThread::Post([callback, json] { callback(ChannelResult::Decode<Result>(json)); });
        });
    }

    std::string service, call;
    Value::List loggedArgs = {};

    /// Does the work, on the device's thread, and gives the reply.
    std::function<Value(const Value& script)> serve = [](const Value&) { return Value::Dict(); };
};

} // namespace qx
