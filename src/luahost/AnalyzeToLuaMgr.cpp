/*
 * Guards access to a ring of call-stack records that exists only between Init and Clear. The
 * methods test the pointer first, so calls outside that span record nothing and find nothing.
 */
#include "luahost/AnalyzeToLuaMgr.h"

#include "engine/core/Time.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

namespace qx {

void AnalyzeToLuaMgr::Init() {
    QX_HOOK_STATIC(AnalyzeToLuaMgr, Init);
    // A second Init puts an empty ring in place of the old one.
    s_AnalyzeStack = std::make_shared<AnalyzeToLuaStack>(SLOT_COUNT);
}

void AnalyzeToLuaMgr::AddData(const AnalyzeToLuaData& data) {
    QX_HOOK_STATIC(AnalyzeToLuaMgr, AddData, data);
    if (s_AnalyzeStack)
        s_AnalyzeStack->Add(data);
}

AnalyzeToLuaStack::Bucket AnalyzeToLuaMgr::GetFrameDataDataByFrame(int frame) {
    QX_HOOK_STATIC(AnalyzeToLuaMgr, GetFrameDataDataByFrame, frame);
    // Once the ring exists, a negative frame throws. The empty bucket made below is not stored in
    // the ring, so records added to it are not found later.
    const auto bucket = s_AnalyzeStack ? s_AnalyzeStack->GetAnalyzeDataByIndex(frame) : nullptr;
    return bucket ? bucket : std::make_shared<AnalyzeToLuaDataDic>();
}

AnalyzeToLuaStack::Bucket AnalyzeToLuaMgr::GetCurFrameData() {
    QX_HOOK_STATIC(AnalyzeToLuaMgr, GetCurFrameData);
    return s_AnalyzeStack ? s_AnalyzeStack->GetAnalyzeDataByIndex(Time::FrameCount()) : nullptr;
}

int AnalyzeToLuaMgr::GetCurFrameDataCount() {
    QX_HOOK_STATIC(AnalyzeToLuaMgr, GetCurFrameDataCount);
    const auto bucket = GetCurFrameData();
    // Counts the whole slot, so at frame 1005 the records of frame 5 are included.
    return bucket ? static_cast<int>(bucket->Data.size()) : 0;
}

void AnalyzeToLuaMgr::Clear() {
    QX_HOOK_STATIC(AnalyzeToLuaMgr, Clear);
    // The exchange empties the member first, so recording is already off while the ring is
    // cleared, and a second Clear does nothing.
    if (const auto ring = std::exchange(s_AnalyzeStack, nullptr))
        ring->Clear();
}

QX_CLASS(AnalyzeToLuaMgr, "AnalyzeToLuaMgr") {}

} // namespace qx
