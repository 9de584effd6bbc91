/*
 * Files records under the current frame's number, modulo the slot count. Reading and adding both
 * go through Slot, and buckets are made on the first add.
 */
#include "luahost/AnalyzeToLuaStack.h"

#include "engine/core/Time.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

namespace qx {

// A negative count becomes 0 rather than a huge unsigned size; such a ring throws on use.
AnalyzeToLuaStack::AnalyzeToLuaStack(int dataCount) : m_dataDic(std::max(dataCount, 0)) {}

void AnalyzeToLuaStack::Add(const AnalyzeToLuaData& data) {
    QX_HOOK(AnalyzeToLuaStack, Add, data);
    // A reference, so the new bucket lands in the ring itself.
    Bucket& bucket = Slot(Time::FrameCount());
    if (!bucket)
        bucket = std::make_shared<AnalyzeToLuaDataDic>();
    bucket->Add(data);
}

AnalyzeToLuaStack::Bucket AnalyzeToLuaStack::GetAnalyzeDataByIndex(int frame) {
    QX_HOOK(AnalyzeToLuaStack, GetAnalyzeDataByIndex, frame);
    return Slot(frame);
}

void AnalyzeToLuaStack::Clear() {
    QX_HOOK(AnalyzeToLuaStack, Clear);
    m_dataDic.clear();
}

AnalyzeToLuaStack::Bucket& AnalyzeToLuaStack::Slot(int frame) {
    // Both tests must precede the remainder: a negative frame would turn into a large unsigned
    // number, and no slots would mean division by zero.
    if (frame < 0 || m_dataDic.empty())
        throw ArgumentError("a ring of {} slots has none for the frame {}", m_dataDic.size(), frame);
    return m_dataDic[frame % m_dataDic.size()];
}

QX_CLASS(AnalyzeToLuaStack, "AnalyzeToLuaStack") {}

} // namespace qx
