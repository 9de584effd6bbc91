#include "engine/device/simulated/SimulatedRequest.h"

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/device/simulated/SimulatedDevice.h"
#include "engine/device/simulated/SimulatedUser.h"

namespace qx {
namespace {

Value Reply(const SimulatedRequest& request, const Value& script) {
    try {
        if (const auto refusal = SimulatedUser::Refusal(script))
            return SimulatedRequest::Failure(refusal->m_code, refusal->m_message);
        const Value* scripted = script.Find("reply");
        return scripted ? *scripted : request.serve(script);
    } catch (const Error& error) {
        return SimulatedRequest::Failure(ChannelError::GENERAL, error.what());
    }
}

} // namespace

Value SimulatedRequest::Failure(int code, std::string_view message) {
    return Value::Dict{{"m_error", Value::Dict{{"m_code", code}, {"m_message", message}}}};
}

void SimulatedRequest::Send(Receiver receiver) const {
    SimulatedDevice::LogCall(service, call, loggedArgs);
    const Value script = SimulatedDevice::NextAnswer(service + "." + call);
    SimulatedDevice::AnswerLater(
        [request = *this, script, receiver = std::move(receiver)] {
            const Value reply = Reply(request, script);
            if (receiver && script["pending"] != Value(true))
                receiver(reply.IsText() ? reply.AsText() : Json::Write(reply));
        },
        script["delay"].IsNumber() ? script["delay"].AsNumber() : 0);
}

} // namespace qx
