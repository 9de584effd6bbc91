#pragma once

#include "engine/scene/Component.h"

namespace qx {

/// Shows, hides or destroys its own scene object some time after its creation, as the scene data says.
class Delay final : public Component {
public:
    enum class Method { HiddenToShown = 0, ShownToHidden = 1, DestroyAfterDelay = 2 };

    void DelayShow();
    void DelayHide();
    void OnFinished();

    Method method = Method::HiddenToShown;
    float delayTime = 1; ///< In seconds.

private:
    void OnCreate() override;

    Handle<SceneObject> m_SelfObject;
};

} // namespace qx
