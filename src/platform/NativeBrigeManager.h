#pragma once

#include "engine/scene/Component.h"

namespace qx {

class NativeBrigeManager final : public Component {};

} // namespace qx
