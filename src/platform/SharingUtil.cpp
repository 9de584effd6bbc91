/*
 * Shares content through the system's share sheet or through Facebook. Both calls turn empty texts
 * into null where these are optional, then start the share and translate its result into one error
 * text, null meaning success. Facebook links are checked before the dialog is requested.
 */
#include "platform/SharingUtil.h"

#include "engine/core/CallIfSet.h"
#include "engine/core/CompositeFormat.h"
#include "engine/core/Console.h"
#include "engine/core/FixedText.h"
#include "engine/device/ShareSheet.h"
#include "engine/device/services/FacebookSdk.h"
#include "engine/net/CurlCalls.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

namespace qx {
namespace {

using Text = std::optional<std::string>;

Text UnlessEmpty(const std::string& text) {
    return text.empty() ? Text() : text;
}

// Only checks the text: a valid one is returned unchanged, not in a normalised form.
Text ToUri(const std::string& text) {
    if (text.empty())
        return std::nullopt;
    const std::unique_ptr<CURLU, decltype(curl_url_cleanup)> uri(curl_url(), curl_url_cleanup);
    // curl reads up to the first NUL and would pass a text whose remainder it never saw, hence the
    // separate search. The flags admit schemes unknown to curl and spaces, but a text without a
    // scheme is still refused.
    if (text.find('\0') != std::string::npos ||
        curl_url_set(uri.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME | CURLU_ALLOW_SPACE) != CURLUE_OK)
        throw FormatError("cannot share '{}': it is not a valid URI", text);
    return text;
}

} // namespace

void SharingUtil::SystemSharingDialog(const std::string& text, const std::string& url, Texture* texture,
                                      const Callback& callback) {
    QX_HOOK_STATIC(SharingUtil, SystemSharingDialog, text, url, texture, callback);
    ShareSheet::Show({UnlessEmpty(text), UnlessEmpty(url), texture}, [callback](const auto& result) {
        if (result->IsSucceeded()) {
            Console::Info(FixedText("sharing success"));
            return CallIfSet(callback, std::nullopt);
        }
        // The same text is logged and given to the callback; "error" is the fallback.
        const std::string error = result->FullMessageOr("error");
        Console::Error(FixedText("sharing success failed: {}"), error);
        CallIfSet(callback, error);
    });
}

void SharingUtil::ShareToFacebook(const std::string& contentURL, const std::string& contentTitle,
                                  const std::string& contentDescription, const std::string& photoURL,
                                  const Callback& callback) {
    QX_HOOK_STATIC(SharingUtil, ShareToFacebook, contentURL, contentTitle, contentDescription, photoURL, callback);
    // Reported through the callback, not thrown, and before the links are checked.
    if (!FB::IsInitialized())
        return CallIfSet(callback, FixedText(" Facebook object is not yet loaded"));

    // An invalid link throws here, before anything is shared, and the callback is then not called.
    const Text content = ToUri(contentURL), photo = ToUri(photoURL);
    Console::Info(FixedText("facebook share link: {}"), contentURL);
    FB::ShareLink({content, contentTitle, contentDescription, photo}, [callback](const FB::ShareResult& result) {
        Console::Info(
            "{}", Compose(FixedText("facebook share: {0}, {1}, {2}"), result.cancelled, result.error, result.postId));
        // Cancelling takes precedence over an error text. Not cancelled with error "" gives null,
        // so success; not cancelled with "timeout" gives "timeout".
        CallIfSet(callback, result.cancelled ? "cancel" : UnlessEmpty(result.error));
    });
}

QX_CLASS(SharingUtil, "qx.SharingUtil") {
    c.Static<&SharingUtil::SystemSharingDialog>("SystemSharingDialog");
    c.Static<&SharingUtil::ShareToFacebook>("ShareToFacebook");
}

} // namespace qx
