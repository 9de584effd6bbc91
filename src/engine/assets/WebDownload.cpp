/*
 * Reads the whole file in the constructor and sets either bytes or error, which is why isDone is
 * simply true for scripts.
 */
#include "engine/assets/WebDownload.h"

#include "engine/assets/ShippedContent.h"
#include "engine/script/Registry.h"

namespace qx {

WebDownload::WebDownload(const std::string& address) {
    constexpr std::string_view SCHEME = "file://";
    if (auto content = ShippedContent::Read(address.substr(address.starts_with(SCHEME) ? SCHEME.size() : 0)))
        bytes = std::move(*content);
    else
        error = fmt::format("there is no file at '{}'", address);
}

QX_CLASS(WebDownload, "Engine.WWW") {
    c.New<const std::string&>();
    c.Property("isDone", [](WebDownload&) { return true; });
    c.ReadOnlyField<&WebDownload::bytes>("bytes");
    c.ReadOnlyField<&WebDownload::error>("error");
}

} // namespace qx
