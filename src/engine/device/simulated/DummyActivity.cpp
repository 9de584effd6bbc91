/*
 * Simulates a Java activity whose launch briefly pauses the player and looks for the expansion
 * file again, as a relaunch does.
 */
#include "engine/core/MainThread.h"
#include "engine/device/simulated/ExpansionFile.h"
#include "engine/device/simulated/SimulatedDevice.h"
#include "engine/device/simulated/SimulatedJava.h"
#include "engine/scene/FrameLoop.h"

namespace qx {
namespace {

constexpr const char* NAME = "com.vemo.qx.DummyActivity";

/// The activity covers the player for one frame.
Value Launch(const Value::List&) {
    SimulatedDevice::LogCall(NAME, "Launch");
    MainThread::Post([] {
        FrameLoop::SetPaused(true);
        ExpansionFile::Mount();
        // Posted from inside the first task, so the resume is queued only after the pause and the
        // mount are done.
        MainThread::Post([] { FrameLoop::SetPaused(false); });
    });
    return {};
}

const SimulatedJavaClass DUMMY_ACTIVITY(NAME, {{"Launch", Launch}});

} // namespace
} // namespace qx
