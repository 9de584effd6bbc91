/*
 * Writes fillAmount to the sprite's material on each frame, and disables itself when the renderer,
 * its material or the property is missing.
 */
#include "render/SpriteRendererFillAmount.h"

#include "engine/core/Console.h"
#include "engine/core/FixedText.h"
#include "engine/scene/SceneObject.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

namespace qx {

void SpriteRendererFillAmount::OnFrame() {
    QX_HOOK(SpriteRendererFillAmount, OnFrame);
    static const PropertyId FILL_AMOUNT("_FillAmount");
    const bool wasFound = static_cast<bool>(m_SpriteRenderer);
    if (!wasFound)
        m_SpriteRenderer = GetSceneObject().GetComponent<SpriteRenderer>();

    Material* material = m_SpriteRenderer ? m_SpriteRenderer->OwnMaterial() : nullptr;
    // The property is asked for just in the frame that finds the renderer. Later frames take it as
    // present and save the lookup.
    if (material && (wasFound || material->HasProperty(FILL_AMOUNT)))
        return material->SetFloat(FILL_AMOUNT, fillAmount);
    Console::Info(FixedText("Shader property _FillAmount not found"));
    SetEnabled(false);
}

QX_CLASS(SpriteRendererFillAmount, "SpriteRendererFillAmount", Component) {
    c.StoredField<&SpriteRendererFillAmount::fillAmount>("fillAmount");
}

} // namespace qx
