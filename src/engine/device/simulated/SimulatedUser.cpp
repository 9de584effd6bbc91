/*
 * Lets a script take the place of a person's taps: the call goes to the device's log, and the
 * answer found under its name decides whether, when and with what the callback runs.
 */
#include "engine/device/simulated/SimulatedUser.h"

#include "engine/core/MainThread.h"
#include "engine/core/Mapper.h"
#include "engine/device/simulated/SimulatedDevice.h"

namespace qx {

void SimulatedUser::Ask(const std::string& service, const std::string& call, Value::List args,
                        const std::function<void(const Value& script)>& answer) {
    SimulatedDevice::LogCall(service, call, std::move(args));
    const Value script = SimulatedDevice::NextAnswer(service + "." + call);
    // Returning here drops the callback, so the caller must cope with no answer at all.
    if (script["pending"] == Value(true))
        return;
    // The closures hold copies, since they run after this call has returned.
    const auto post = [answer, script] { MainThread::Post([answer, script] { answer(script); }); };
    if (script["delay"].IsNumber())
        SimulatedDevice::AnswerLater(post, script["delay"].AsNumber());
    else
        post();
}

std::shared_ptr<ChannelError> SimulatedUser::Refusal(const Value& script) {
    // One of the two is enough: a message without a code gives an error with code 0.
    if (!script.Find("code") && !script.Find("message"))
        return nullptr;
    return std::make_shared<ChannelError>(Mapper::ReadOr(script["code"], 0), script["message"].ToText());
}

} // namespace qx
