/*
 * Gives the interface its size, asked of the screen at each call so that it follows a change of
 * resolution, and one canvas object that later calls to GetTransform share.
 */
#include "engine/ui/UIRoot.h"

#include "engine/core/Sole.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Graphics.h"
#include "engine/scene/SceneObject.h"
#include "engine/script/Registry.h"

namespace qx {

float UIRoot::Width() {
    return static_cast<float>(Graphics::ScreenWidth());
}

float UIRoot::Height() {
    return static_cast<float>(Graphics::ScreenHeight());
}

Transform& UIRoot::GetTransform() {
    static SoleHandle<SceneObject> root;
    return root
        .Get([]() -> SceneObject& {
            auto& made = Make<SceneObject>("UIRoot");
            made.SurviveSceneLoads();
            // 0 is the left edge and 1 the top.
            made.Attach<Canvas>().origin = {0, 1};
            return made;
        })
        .GetTransform();
}

QX_CLASS(UIRoot, "Engine.UIRoot") {
    c.Property<&UIRoot::Width>("width");
    c.Property<&UIRoot::Height>("height");
    c.Property<&UIRoot::GetTransform>("transform");
}

} // namespace qx
