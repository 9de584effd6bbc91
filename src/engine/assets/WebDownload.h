#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/Object.h"

#include <optional>

namespace qx {

/// The legacy download object, `Engine.WWW`. It reads a file or shipped content, by path or by file:// address, and is
/// finished when its constructor returns.
class WebDownload final : public Object {
public:
    explicit WebDownload(const std::string& address);

    Bytes bytes;
    std::optional<std::string> error;
};

} // namespace qx
