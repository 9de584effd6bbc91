/*
 * Animates the main texture by changing its offset on each material that the object's renderer
 * owns. OnCreate scales the texture down to one cell, and OnFrame then calls UpdateFrame while
 * m_IsEnable is set. UpdateFrame has Scroll or StepThroughSheet work out offsetX and offsetY, and
 * writes them to the materials unless that method returns false, which leaves the last picture
 * standing.
 */
#include "render/UVAnimCtrl.h"

#include "engine/graphics/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

namespace qx {
namespace {

void SetOnMaterials(const Component& component, void (Material::*set)(PropertyId, Vector2), Vector2 value) {
    if (auto* renderer = component.GetSceneObject().GetComponent<Renderer>())
        for (const Handle<Material>& material : renderer->OwnMaterials())
            if (material)
                ((*material).*set)(PropertyId::MainTexture(), value);
}

// Takes off one whole texture at most: 1.25 becomes 0.25 and -1.25 becomes -0.25, while exactly 1
// or -1 stays.
float Wrapped(float offset) {
    return offset < -1 ? offset + 1 : offset > 1 ? offset - 1 : offset;
}

} // namespace

void UVAnimCtrl::SetIsEnable(bool isEnable) {
    QX_HOOK(UVAnimCtrl, SetIsEnable, isEnable);
    m_IsEnable = isEnable;
    if (isEnable)
        SetEnabled(true);
}

void UVAnimCtrl::OnCreate() {
    QX_HOOK(UVAnimCtrl, OnCreate);
    if (countX <= 0 || countY <= 0) {
        SetEnabled(false);
        throw ArgumentError("the sheet of '{}' cannot have {} x {} cells", Name(), countX, countY);
    }
    // The counts are floats, so this is no integer division: 4 x 4 cells give a scale of 0.25 each
    // way.
    SetOnMaterials(*this, &Material::SetTextureScale, {1 / countX, 1 / countY});
}

void UVAnimCtrl::OnFrame() {
    QX_HOOK(UVAnimCtrl, OnFrame);
    m_IsEnable ? UpdateFrame() : SetEnabled(false);
}

void UVAnimCtrl::UpdateFrame() {
    QX_HOOK(UVAnimCtrl, UpdateFrame);
    if (isOffset ? Scroll() : StepThroughSheet())
        SetOnMaterials(*this, &Material::SetTextureOffset, {offsetX, offsetY});
}

bool UVAnimCtrl::Scroll() {
    QX_HOOK(UVAnimCtrl, Scroll);
    // The test comes before the step, so the offset that first passes 1 has already been shown
    // when the scrolling ends.
    if (!loop && (std::abs(offsetX) > 1 || std::abs(offsetY) > 1))
        return false;
    offsetX = Wrapped(offsetX) + ox;
    offsetY = Wrapped(offsetY) + oy;
    return true;
}

bool UVAnimCtrl::StepThroughSheet() {
    QX_HOOK(UVAnimCtrl, StepThroughSheet);
    if (m_Row >= countY) {
        if (!loop)
            return false;
        m_Row = 0;
    }
    m_RowSeconds += Time::Delta();
    // At 5 cells a second, 0.5 seconds into a row gives floor(2.5) = 2, which with 4 columns is an
    // offset of 0.5.
    const float column = std::floor(m_RowSeconds * scrollSpeed);
    // When the row is used up, column keeps its value for this step: 4 of 4 gives an offset of 1,
    // which on a repeating texture looks like 0, in the row just begun.
    if (column >= countX) {
        m_RowSeconds = 0;
        ++m_Row;
    }
    offsetX = column / countX;
    offsetY = m_Row / countY;
    return true;
}

QX_CLASS(UVAnimCtrl, "UVAnimCtrl", Component) {
    c.Stored<&UVAnimCtrl::loop>("loop");
    c.Stored<&UVAnimCtrl::scrollSpeed>("scrollSpeed");
    c.Stored<&UVAnimCtrl::countX>("countX");
    c.Stored<&UVAnimCtrl::countY>("countY");
    c.Stored<&UVAnimCtrl::offsetX>("offsetX");
    c.Stored<&UVAnimCtrl::offsetY>("offsetY");
    c.Stored<&UVAnimCtrl::isOffset>("isOffset");
    c.Stored<&UVAnimCtrl::ox>("ox");
    c.Stored<&UVAnimCtrl::oy>("oy");
    c.Stored<&UVAnimCtrl::m_IsEnable>("_isEnable");
    c.Stored<&UVAnimCtrl::IsEnable, &UVAnimCtrl::SetIsEnable>("isEnable"); // Which also switches it on.
    c.Message<&UVAnimCtrl::UpdateFrame>("UpdateFrame");
}

} // namespace qx
