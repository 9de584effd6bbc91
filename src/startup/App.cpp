/*
 * Answers version and debug queries from two JSON configurations. Each getter runs Init first,
 * which reads both on its first call and converts the values leniently; a value that cannot be
 * converted raises FormatError.
 */
#include "startup/App.h"

#include "engine/core/Strings.h"
#include "engine/script/HotFix.h"
#include "resources/ResUtility.h"

#include <cmath>

namespace qx {
namespace {

/// Halves round to the even neighbour.
int ToInt(const Value& value, const char* name) {
    std::optional<int> number;
    if (value.IsNull() || value.IsBool()) {
        // Null and false give 0, true gives 1.
        number = value == Value(true);
    } else if (value.IsText()) {
        const std::string_view text = Trim(value.AsText());
        // A leading plus is cut off before parsing, so " +12 " gives 12.
        number = ParseInteger<int>(text.substr(text.starts_with('+') ? 1 : 0));
    } else if (value.IsNumber()) {
        // The range is tested after rounding and before the cast, which would be undefined for a
        // value that does not fit. 2.5 gives 2 and 3.5 gives 4; 2147483647.5 rounds up out of
        // range and is refused, as is NaN.
        if (const double rounded = std::nearbyint(value.AsNumber()); rounded >= INT32_MIN && rounded <= INT32_MAX)
            number = static_cast<int>(rounded);
    }
    if (!number)
        throw FormatError("the configuration's \"{}\" is '{}', which is no 32-bit integer", name, value.ToText());
    return *number;
}

bool ToBool(const Value& value, const char* name) {
    // Null is false, and a number is true unless it is 0.
    if (value.IsNull() || value.IsNumber())
        return !value.IsNull() && value.AsNumber() != 0;
    // Case and outer spaces do not matter, but the text "1" is refused although the number 1 is
    // true.
    const std::string text = ToLower(Trim(value.ToText()));
    if (text != "true" && text != "false")
        throw FormatError("the configuration's \"{}\" is '{}', which is neither true nor false", name, value.ToText());
    return text == "true";
}

} // namespace

int App::appVersion() {
    QX_HOOK_STATIC(App, appVersion);
    Init();
    return s_AppVersion;
}

bool App::isDebug() {
    QX_HOOK_STATIC(App, isDebug);
    Init();
    return s_IsDebug;
}

int App::resVersion() {
    QX_HOOK_STATIC(App, resVersion);
    Init();
    return s_ResVersion;
}

void App::Init() {
    QX_HOOK_STATIC(App, Init);
    if (std::exchange(s_IsInit, true))
        return;
    const Value config = ResUtility::ReadStreamingAssetsJson(ResUtility::GetConfigName());
    s_AppVersion = ToInt(config["appVersion"], "appVersion");
    s_IsDebug = ToBool(config["isDebug"], "isDebug");
    const Value resConfig = ResUtility::ReadPersistentDataOrStreamingAssetsBundleJson(ResUtility::GetResConfigName());
    s_ResVersion = ToInt(resConfig["resVersion"], "resVersion");
}

} // namespace qx
