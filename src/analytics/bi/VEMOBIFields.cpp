/*
 * Supplies the texts that fill the records and name the archives. Values treated as fixed for the
 * run, such as model, resolution and time zone, are worked out on first use and kept in function
 * statics; time, channel and network are read anew on each call. Both time formats go through
 * Calendar, so records and archive names follow the same local clock.
 */
#include "analytics/bi/VEMOBI.h"
#include "billing/ChannelService.h"
#include "engine/core/Application.h"
#include "engine/graphics/Graphics.h"
#include "engine/script/HotFix.h"
#include "startup/App.h"

#include <fmt/chrono.h>

namespace qx {

using namespace std::chrono;

// The moment already includes the local offset, so it is split up with gmtime, which adds none;
// localtime would apply the offset twice.
std::tm VEMOBI::Calendar(DeviceInfo::LocalTime moment) {
    return fmt::gmtime(static_cast<std::time_t>(floor<seconds>(moment.time_since_epoch()).count()));
}

// The milliseconds are padded to three digits, so 42 is written "042". All stamps are then equally
// long and sort by time.
std::string VEMOBI::ZipTimeAt(DeviceInfo::LocalTime moment) {
    return fmt::format("{:%Y%m%d%H%M%S}{:03}", Calendar(moment), (moment - floor<seconds>(moment)).count());
}

const std::string& VEMOBI::time() {
    QX_HOOK_STATIC(VEMOBI, time);
    // One buffer serves all calls: the returned reference shows the new text after the next call,
    // so copy it if it must last.
    static std::string text;
    text.clear();
    fmt::format_to(std::back_inserter(text), "{:%Y-%m-%d %H:%M:%S}", Calendar(DeviceInfo::Now()));
    return text;
}

const std::string& VEMOBI::appKey() {
    QX_HOOK_STATIC(VEMOBI, appKey);
    static const std::string _appKey = Application::SettingText("biAppKey");
    return _appKey;
}

std::string VEMOBI::gameChannel() {
    QX_HOOK_STATIC(VEMOBI, gameChannel);
    // A channel without a code of its own reports the default one.
    switch (ChannelService::GetChannelType()) {
    case ChannelType::AppStore:
        return "1010031006";
    case ChannelType::SamsungPlay:
        return "2010231002";
    case ChannelType::HuaweiPlay:
        return "2010391003";
    case ChannelType::CafeBazaar:
        return "2018682001";
    case ChannelType::Catappult:
        return "2018672001";
    case ChannelType::Vivo:
        return "2016602001";
    default:
        return "2012862008";
    }
}

const std::string& VEMOBI::gameVersion() {
    QX_HOOK_STATIC(VEMOBI, gameVersion);
    static std::string _gameVersion; // Not an initialiser: a hot fix of App could come back here while that ran.
    // Built on the first call and then kept: versions 1.2 and 35 give "1.2.35".
    if (_gameVersion.empty())
        _gameVersion = fmt::format("{}.{}", App::appVersion(), App::resVersion());
    return _gameVersion;
}

const std::string& VEMOBI::system() {
    QX_HOOK_STATIC(VEMOBI, system);
    static const std::string _system = DeviceInfo::OperatingSystem();
    return _system;
}

const std::string& VEMOBI::device() {
    QX_HOOK_STATIC(VEMOBI, device);
    static const std::string _device = DeviceInfo::Model();
    return _device;
}

const std::string& VEMOBI::resolution() {
    QX_HOOK_STATIC(VEMOBI, resolution);
    // Measured once, so a later rotation or resize does not change what the records say.
    static const std::string _resolution = fmt::format("{}x{}", Graphics::ScreenWidth(), Graphics::ScreenHeight());
    return _resolution;
}

std::string VEMOBI::network() {
    QX_HOOK_STATIC(VEMOBI, network);
    switch (DeviceInfo::Reachability()) {
    case NetworkReachability::LocalAreaNetwork:
        return "wifi";
    // Mobile data of whatever generation is reported as "3g".
    case NetworkReachability::CarrierDataNetwork:
        return "3g";
    default:
        return "none";
    }
}

std::string VEMOBI::code_sdkstart() {
    QX_HOOK_STATIC(VEMOBI, code_sdkstart);
    return "1003";
}

std::string VEMOBI::version() {
    QX_HOOK_STATIC(VEMOBI, version);
    return "v1.81";
}

// A constant that holds the field's place; no address is looked up.
std::string VEMOBI::ip() {
    QX_HOOK_STATIC(VEMOBI, ip);
    return "0.0.0.0";
}

const std::string& VEMOBI::timezone() {
    QX_HOOK_STATIC(VEMOBI, timezone);
    // The cast cuts towards zero, so +5:30 gives "E5" and -3:30 gives "W3". No whole hour, as at
    // +0:30, or more than 12, as at +13, gives "-1". Worked out once, so a clock change during the
    // run is not seen.
    static const std::string _timezone = [] {
        const auto offset = duration_cast<hours>(DeviceInfo::UtcOffset()).count();
        if (offset == 0 || std::abs(offset) > 12)
            return std::string("-1");
        return fmt::format("{}{}", offset > 0 ? 'E' : 'W', std::abs(offset));
    }();
    return _timezone;
}

const std::string& VEMOBI::memorytotal() {
    QX_HOOK_STATIC(VEMOBI, memorytotal);
    static const std::string _memorytotal = std::to_string(DeviceInfo::SystemMemorySize());
    return _memorytotal;
}

// The stamp for this very moment. GetZipFileName calls ZipTimeAt itself, because it may have to
// try later moments.
std::string VEMOBI::ziptime() {
    QX_HOOK_STATIC(VEMOBI, ziptime);
    return ZipTimeAt(DeviceInfo::Now());
}

std::string VEMOBI::zipversion() {
    QX_HOOK_STATIC(VEMOBI, zipversion);
    return "V1.81";
}

} // namespace qx
