/*
 * Gathers static helpers for scripts and engine code: a checked date conversion, ways to attach an
 * object to a parent with a reset transform, layer changes and the height of the screen keyboard.
 * The helpers keep no state. Those that attach an object set the parent first and the local values
 * afterwards, since local values are relative to the parent.
 */
#include "framework/Utils.h"

#include "engine/core/Application.h"
#include "engine/device/ScreenKeyboard.h"
#include "engine/graphics/Graphics.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "framework/extension/SceneObjectExtension.h"
#include "framework/extension/TransformExtension.h"

#include <chrono>

namespace qx {

int Utils::ToUnixTimestamp(int year, int month, int day, int hour, int min, int sec) {
    QX_HOOK_STATIC(Utils, ToUnixTimestamp, year, month, day, hour, min, sec);
    namespace time = std::chrono;
    const auto within = [](int value, int least, int most) { return value >= least && value <= most; };
    const time::year_month_day date = time::year(year) / month / day;
    // The raw numbers are tested as well as the date, because chrono keeps months and days in
    // small types where a value such as 257 may turn into a valid one. date.ok() catches days that
    // a month lacks: 2023-2-29 throws, 2024-2-29 passes.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !date.ok() || !within(hour, 0, 23) ||
        !within(min, 0, 59) || !within(sec, 0, 59))
        throw ArgumentError("{}-{}-{} {}:{}:{} is no date and time", year, month, day, hour, min, sec);
    const time::seconds midnight = time::sys_days(date).time_since_epoch();
    // The fields are taken as UTC, with no time zone applied: 1970-1-2 1:00:05 gives 86400 + 3600
    // + 5 = 90005.
    return static_cast<int>((midnight + time::hours(hour) + time::minutes(min) + time::seconds(sec)).count());
}

void Utils::AddChildAndReset(SceneObject& parent, SceneObject& child) {
    QX_HOOK_STATIC(Utils, AddChildAndReset, parent, child);
    child.GetTransform().SetParent(&parent.GetTransform());
    TransformExtension::ResetLocal(child.GetTransform());
    SceneObjectExtension::SetLayerRec(&child, parent.Layer());
}

void Utils::StandardizeWithoutScale(SceneObject& go, Transform* parent, bool isRetainWorldPos) {
    QX_HOOK_STATIC(Utils, StandardizeWithoutScale, go, parent, isRetainWorldPos);
    Transform& transform = go.GetTransform();
    // Position and rotation are overwritten next, so isRetainWorldPos can matter only for the
    // scale.
    transform.SetParent(parent, isRetainWorldPos);
    transform.SetLocalPosition(Vector3(0));
    transform.SetLocalEulerAngles(Vector3(0));
    // Without a parent the object keeps its layer. Only the object itself is changed here, not its
    // children.
    if (parent)
        go.SetLayer(parent->GetSceneObject().Layer());
}

void Utils::Standardize(SceneObject& go, Transform* parent, bool isRetainWorldPos) {
    QX_HOOK_STATIC(Utils, Standardize, go, parent, isRetainWorldPos);
    StandardizeWithoutScale(go, parent, isRetainWorldPos);
    // With the scale overwritten too, the final local transform no longer depends on
    // isRetainWorldPos.
    go.GetTransform().SetLocalScale(Vector3(1));
}

void Utils::RestTransform(SceneObject& go) {
    QX_HOOK_STATIC(Utils, RestTransform, go);
    TransformExtension::ResetLocal(go.GetTransform());
}

void Utils::SetLayer(SceneObject* parent, int layer, bool includeChildren) {
    QX_HOOK_STATIC(Utils, SetLayer, parent, layer, includeChildren);
    // The recursive helper receives the pointer as it is; only the other branch checks it here.
    if (includeChildren)
        SceneObjectExtension::SetLayerRec(parent, layer);
    else
        Required(parent, "parent").SetLayer(layer);
}

int Utils::GetKeyboardHeight() {
    QX_HOOK_STATIC(Utils, GetKeyboardHeight);
    switch (Application::Platform()) {
    case RuntimePlatform::Android:
        // The keyboard takes what the visible frame leaves of the screen: 1920 - 1200 gives 720.
        return Graphics::ScreenHeight() - ScreenKeyboard::VisibleFrameHeight();
    case RuntimePlatform::IPhonePlayer:
        // Rounded up, so a fraction of a pixel still counts: 290.2 gives 291.
        return static_cast<int>(std::ceil(ScreenKeyboard::AreaHeight()));
    default:
        return 0;
    }
}

QX_CLASS(Utils, "Utils") {
    c.Static<&Utils::ToUnixTimestamp>("ToUnixTimestamp");
    c.Static<&Utils::AddChildAndReset>("AddChildAndReset");
    c.Static<&Utils::StandardizeWithoutScale>("StandardizeWithoutScale");
    c.Static<&Utils::Standardize>("Standardize");
    c.Static<&Utils::RestTransform>("RestTransform");
    c.Static<&Utils::SetLayer>("SetLayer");
    c.Static<&Utils::GetKeyboardHeight>("GetKeyboardHeight");
}

} // namespace qx
