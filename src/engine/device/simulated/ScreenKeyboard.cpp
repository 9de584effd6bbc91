#include "engine/device/ScreenKeyboard.h"

#include "engine/core/Application.h"
#include "engine/core/Mapper.h"
#include "engine/device/simulated/SimulatedDevice.h"

namespace qx {

int ScreenKeyboard::VisibleFrameHeight() {
    return Application::Options().height - static_cast<int>(AreaHeight());
}

float ScreenKeyboard::AreaHeight() {
    const float height = Mapper::ReadOr(SimulatedDevice::Config()["keyboardHeight"], 0.0f);
    return glm::clamp(height, 0.0f, static_cast<float>(Application::Options().height));
}

} // namespace qx
