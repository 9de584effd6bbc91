#pragma once

#include "engine/core/Value.h"

namespace qx {

/// A placeholder: it keeps its settings and refuses all work. Downloads go through HttpTask.
class IDownloadManager {
public:
    virtual ~IDownloadManager() = default;

    virtual int AddDownload(const std::string& downloadPath, const std::string& downloadUri, int priority,
                            const Value& userData) = 0;
    virtual bool RemoveDownload(int id) = 0;
    virtual void RemoveAllDownload() = 0;

    bool IsPaused = false;
    int TotalAgentCount = 0;
    int FreeAgentCount = 0;
    int WorkingAgentCount = 0;
    int FlushSize = 0;
    float TimeOut = 0;
    float CurrentSpeed = 0;
};

} // namespace qx
