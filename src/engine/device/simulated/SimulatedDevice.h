#pragma once

#include "engine/core/Value.h"

#include <functional>

namespace qx {

/// What the parts of the simulated device share. Game code never includes this. Any thread.
class SimulatedDevice {
public:
    static const std::string& Folder();

    /// The external storage, made when missing.
    static std::string StorageFolder();

    static std::string VersionCode();

    /// device.json; an empty object without the file.
    static const Value& Config();

    /// The scripted answer to this call of `call`: the member of that name under "answers", or of a list the next
    /// entry, the last one repeating. Null when nothing is scripted.
    static Value NextAnswer(std::string_view call);

    /// Runs the answer on the device's own thread, as a phone's services do. Answers due at the same time keep their
    /// order; those still waiting at quit are dropped.
    static void AnswerLater(std::function<void()> answer, double seconds = 0);

    /// Appends {"sdk", "call", "args"} to calls.log as one line.
    static void LogCall(std::string_view sdk, std::string_view call, Value::List args = {});

    /// A call that returns at once: logs it and gives its scripted answer. An answer's "message" is thrown as an Error.
    static Value Call(std::string_view sdk, std::string_view call, Value::List args = {});

    /// "wifi", "carrier" or "none". Main thread only.
    static void SetNetwork(std::string_view name);
};

} // namespace qx
