/*
 * Starts the Bugly crash reporter in the early initialisation step and passes the user id on to
 * it.
 */
#include "analytics/backends/Bugly.h"

#include "analytics/AnalyticsConst.h"
#include "engine/device/services/BuglyAgent.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

namespace qx {

void Bugly::InitPre() {
    QX_HOOK(Bugly, InitPre);
    BuglyAgent::InitWithAppId(AnalyticsConst::BUGLY_APP_ID());
    // Comes after InitWithAppId, so that the handler is switched on for an agent that knows its
    // app.
    BuglyAgent::EnableExceptionHandler();
}

void Bugly::SetUserId(const std::string& userId) {
    QX_HOOK(Bugly, SetUserId, userId);
    BuglyAgent::SetUserId(userId);
}

QX_CLASS(Bugly, "qx.Bugly", AnalyticsBackEnd) {
    c.Property<&Bugly::instance>("instance");
}

} // namespace qx
