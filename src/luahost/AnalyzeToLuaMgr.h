#pragma once

#include "luahost/AnalyzeToLuaStack.h"

namespace qx {

/// Records script call stacks by frame, between Init and Clear. A tool for debugging: nothing switches it on.
class AnalyzeToLuaMgr {
public:
    static bool OpenAnalyzeToLua() { return s_AnalyzeStack != nullptr; }

    static void Init();
    static void AddData(const AnalyzeToLuaData& data);

    /// Never null: a new empty bucket when there are no records.
    static AnalyzeToLuaStack::Bucket GetFrameDataDataByFrame(int frame);

    /// Null when there are no records.
    static AnalyzeToLuaStack::Bucket GetCurFrameData();
    static int GetCurFrameDataCount();

    static void Clear();

private:
    static constexpr int SLOT_COUNT = 1000;

    static inline std::shared_ptr<AnalyzeToLuaStack> s_AnalyzeStack;
};

} // namespace qx
