#pragma once

#include "engine/device/ChannelResult.h"
#include "engine/graphics/Texture.h"

namespace qx {

/// The system's dialog for handing things to other apps.
class ShareSheet {
public:
    struct Request {
        std::optional<std::string> text, url;
        Texture* image = nullptr;
    };

    /// Answers on the main thread.
    static void Show(const Request& request, const ResultCallback<>& callback);
};

} // namespace qx
