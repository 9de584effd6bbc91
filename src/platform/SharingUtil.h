#pragma once

#include <functional>
#include <optional>
#include <string>

namespace qx {

class Texture;

class SharingUtil {
public:
    /// Gets null on success.
    using Callback = std::function<void(const std::optional<std::string>& error)>;

    /// What is empty or null is left out.
    static void SystemSharingDialog(const std::string& text, const std::string& url, Texture* texture,
                                    const Callback& callback);

    /// The error is "cancel" when the player backs out. Throws for a URL that is neither empty nor valid.
    static void ShareToFacebook(const std::string& contentURL, const std::string& contentTitle,
                                const std::string& contentDescription, const std::string& photoURL,
                                const Callback& callback);
};

} // namespace qx
