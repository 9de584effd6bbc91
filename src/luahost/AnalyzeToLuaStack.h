#pragma once

#include "luahost/AnalyzeToLuaData.h"

#include <memory>

namespace qx {

/// A ring of buckets, by frame. A bucket is never emptied: all frames that share its slot gather in it.
class AnalyzeToLuaStack {
public:
    using Bucket = std::shared_ptr<AnalyzeToLuaDataDic>;

    explicit AnalyzeToLuaStack(int dataCount);

    /// To the bucket of the current frame.
    void Add(const AnalyzeToLuaData& data);

    /// Null while nothing was added to that frame's slot.
    Bucket GetAnalyzeDataByIndex(int frame);

    /// Drops the ring; it cannot be used again.
    void Clear();

private:
    Bucket& Slot(int frame);

    std::vector<Bucket> m_dataDic;
};

} // namespace qx
