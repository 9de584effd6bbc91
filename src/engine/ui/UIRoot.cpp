#include "engine/ui/UIRoot.h"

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
    static Handle<SceneObject> root;
    if (!root) {
        root = Make<SceneObject>("UIRoot");
        root->SurviveSceneLoads();
        root->Attach<Canvas>().origin = {0, 1};
    }
    return root->GetTransform();
}

QX_CLASS(UIRoot, "Engine.UIRoot") {
    c.Property<&UIRoot::Width>("width");
    c.Property<&UIRoot::Height>("height");
    c.Property<&UIRoot::GetTransform>("transform");
}

} // namespace qx
