#pragma once

namespace qx {

class IDownloadManager {
public:
    virtual ~IDownloadManager() = default;
};

} // namespace qx
