/*
 * Sets up the simulated phone from its configuration and replays the user's scripted actions.
 * Connect checks and applies the settings, mounts the expansion file, checks the frame of each
 * event and only then hooks into the frame stages. From there on, Play carries out the events
 * whose frame has come, by way of the same engine entry points for pause, focus, input and
 * messages.
 */
#include "engine/device/Device.h"

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/FrameStages.h"
#include "engine/core/Input.h"
#include "engine/core/Json.h"
#include "engine/core/Mapper.h"
#include "engine/core/Strings.h"
#include "engine/device/simulated/ExpansionFile.h"
#include "engine/device/simulated/SimulatedDevice.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace qx {
namespace {

RuntimePlatform ParsePlatform(const std::string& name) {
    static constexpr std::pair<const char*, RuntimePlatform> PLATFORMS[] = {
        {"android", RuntimePlatform::Android},       {"ios", RuntimePlatform::IPhonePlayer},
        {"windows", RuntimePlatform::WindowsPlayer}, {"osx", RuntimePlatform::OSXPlayer},
        {"editor", RuntimePlatform::Editor},
    };
    for (const auto& [known, platform] : PLATFORMS)
        if (name == known)
            return platform;
    // Reached when no name matched. The comparison is exact, so "Android" with a capital ends here
    // too.
    throw FormatError("device.json: the platform '{}' is none of android, ios, windows, osx and editor", name);
}

/// One entry of "events": what the phone's user does in some frame.
void Play(const Value& event) {
    // One event can do several things: {"frame": 5, "pause": true, "network": "none"} pauses the
    // player and cuts the network in frame 5.
    for (const auto& [what, value] : event.AsDict()) {
        if (what == "pause")
            FrameLoop::SetPaused(value.AsBool());
        else if (what == "focus")
            FrameLoop::SetFocus(value.AsBool());
        else if (what == "press" || what == "release")
            Input::SetKey(value.AsText(), what == "press");
        else if (what == "mouse")
            Input::SetMousePosition(Mapper::Read<Vector2>(value));
        else if (what == "network")
            SimulatedDevice::SetNetwork(value.AsText());
        else if (what == "message")
            SceneObject::SendMessage(value["object"].AsText(), value["handler"].AsText(), value["text"].AsText());
        else if (what != "frame")
            throw FormatError("device.json: there is no event '{}'", what);
    }
}

} // namespace

void Device::Connect() {
    const Value& config = SimulatedDevice::Config();
    // Checked ahead of ExpansionFile::Mount, which puts the version code into the path of the
    // file. A missing code passes; a text such as "abc" does not.
    if (const Value& code = config["versionCode"]; !code.IsNull() && !ParseInteger<std::uint32_t>(code.ToText()))
        throw FormatError("device.json: \"versionCode\" is {}, where a whole number such as 1 belongs",
                          Json::Write(code));
    Application::SetPlatform(ParsePlatform(Mapper::ReadOr<std::string>(config["platform"], "android")));
    SimulatedDevice::SetNetwork(Mapper::ReadOr<std::string>(config["network"], "wifi"));
    Files::RemoveLeftovers(SimulatedDevice::Folder()); // Drops what ledger and grant writes that a kill cut short left.
    // Needs the version code checked and the platform set above; it may throw, and then no event
    // is connected.
    ExpansionFile::Mount();
    const Value& events = config["events"];
    if (events.IsNull())
        return;
    if (!events.IsList())
        throw FormatError("device.json: \"events\" is {}, where a list of objects belongs", events.KindName());
    // All frames are checked up front, so a bad entry stops the start instead of surfacing in the
    // middle of a run. A frame of 0 or the text "3" is refused, and the message counts entries
    // from 1. What an event does is checked only when it plays.
    for (std::size_t i = 0; i < events.AsList().size(); ++i)
        if (const Value& frame = events.AsList()[i]["frame"]; !frame.IsInteger() || frame.AsInteger() < 1)
            throw FormatError("device.json: event {} has the \"frame\" {}, where the number of a frame from 1 on "
                              "belongs",
                              i + 1, Json::Write(frame));
    // The handler keeps a reference into the configuration, not a copy, so the configuration must
    // stay in place while frames run. Frames are compared for equality: an event for frame 10
    // plays in frame 10 alone, and events of one frame play in list order.
    FrameStages::s_Events.Connect([&events] {
        for (const Value& event : events.AsList())
            if (event["frame"].AsInteger() == Time::FrameCount())
                Play(event);
    });
}

} // namespace qx
