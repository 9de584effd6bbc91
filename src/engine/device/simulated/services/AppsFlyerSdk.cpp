/*
 * Writes each AppsFlyer call to the simulated device's log under the method's own name, with its
 * arguments in the order of the signature. Nothing is remembered between calls, so no order among
 * them is enforced.
 */
#include "engine/device/services/AppsFlyerSdk.h"

#include "engine/core/Mapper.h"
#include "engine/device/simulated/SimulatedDevice.h"

namespace qx {

void AppsFlyer::setAppsFlyerKey(const std::string& devKey) {
    SimulatedDevice::Call("appsflyer", "setAppsFlyerKey", {devKey});
}

void AppsFlyer::setIsDebug(bool isDebug) {
    SimulatedDevice::Call("appsflyer", "setIsDebug", {isDebug});
}

void AppsFlyer::setAppID(const std::string& appId) {
    SimulatedDevice::Call("appsflyer", "setAppID", {appId});
}

// The callback object is logged like any text; no message is sent to it from here.
void AppsFlyer::init(const std::string& devKey, const std::string& callbackObject) {
    SimulatedDevice::Call("appsflyer", "init", {devKey, callbackObject});
}

void AppsFlyer::setCustomerUserID(const std::string& id) {
    SimulatedDevice::Call("appsflyer", "setCustomerUserID", {id});
}

void AppsFlyer::trackRichEvent(const std::string& eventName, const Values& values) {
    SimulatedDevice::Call("appsflyer", "trackRichEvent", {eventName, Mapper::Write(values)});
}

void AppsFlyer::updateServerUninstallToken(const std::string& token) {
    SimulatedDevice::Call("appsflyer", "updateServerUninstallToken", {token});
}

} // namespace qx
