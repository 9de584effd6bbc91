#pragma once

#include "engine/core/Application.h"

namespace qx {

/// The back-ends' identifiers. Those of an account with a service are settings of the build, empty when not set.
class AnalyticsConst {
public:
    static std::string BUGLY_APP_ID() { return Application::SettingText("buglyAppId"); }
    static std::string APPFLYERS_DEV_KEY_KEY() { return Application::SettingText("appsFlyerDevKey"); }

    static constexpr const char* APPFLYERS_PACKAGE_NAME = "com.vemo.zizurorir.googleplay.alpha";
    static constexpr const char* APPFLYERS_CALLBACK_OBJ = "AppsFlyerTrackerCallbacks";
    static constexpr bool APPFLYERS_DEBUG = false;
};

} // namespace qx
