/*
 * Sets up a renderer in the masks' queue and passes its cutoff to the shader through the property
 * block.
 */
#include "engine/graphics/SpriteMask.h"

#include "engine/script/Registry.h"

namespace qx {

SpriteMask::SpriteMask() : Renderer("Engine/SpriteMask", RenderQueue::Masks()) {
    // The member starts at 0; only the setter brings the value into the block too, so the cutoff
    // must not be set directly.
    SetAlphaCutoff(0.2f);
}

void SpriteMask::SetAlphaCutoff(float cutoff) {
    static const PropertyId CUTOFF("_Cutoff");
    Change(m_AlphaCutoff, cutoff);
    m_Block.SetFloat(CUTOFF, cutoff);
}

Type& SpriteMask::Registered() {
    static Type& type = RegisterType<SpriteMask, Renderer>("Engine.SpriteMask");
    return type;
}

[[maybe_unused]] static const bool s_IsDescribed = [] {
    ClassBuilder<SpriteMask> c(SpriteMask::Registered());
    c.StoredProperty<&SpriteMask::GetSprite, &SpriteMask::SetSprite>("sprite");
    c.StoredProperty<&SpriteMask::AlphaCutoff, &SpriteMask::SetAlphaCutoff>("alphaCutoff");
    return true;
}();

} // namespace qx
