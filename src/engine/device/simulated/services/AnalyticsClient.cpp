/*
 * Logs analytics calls for two services through one class; the client's m_Service decides under
 * which name a call appears.
 */
#include "engine/device/services/AnalyticsClient.h"

#include "engine/core/Mapper.h"
#include "engine/device/simulated/SimulatedDevice.h"

namespace qx {
namespace {

// Whatever is not Firebase is logged as Facebook, so a further service needs its own case here.
const char* NameOf(AnalyticsClient::Service service) {
    return service == AnalyticsClient::Service::Firebase ? "firebase" : "facebook";
}

} // namespace

void AnalyticsClient::Event(const std::string& eventName) const {
    SimulatedDevice::Call(NameOf(m_Service), "Event", {eventName});
}

void AnalyticsClient::Event(const std::string& eventName, const EventData& data) const {
    SimulatedDevice::Call(NameOf(m_Service), "Event", {eventName, Mapper::Write(data)});
}

void AnalyticsClient::SetUserId(const std::string& userId) const {
    SimulatedDevice::Call(NameOf(m_Service), "SetUserId", {userId});
}

} // namespace qx
