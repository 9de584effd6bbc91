/*
 * Lends out reusable text builders from a first-in, first-out queue and counts those on loan,
 * creating one only when the queue is empty.
 */
#include "chat/library/common/StringHelper.h"

#include "engine/core/Error.h"

namespace qx {

StringHelper::Pooled StringHelper::PoolNew(std::u16string_view InitString) {
    Pooled sb;
    if (s_StringBuilderPool.empty()) {
        sb = std::make_unique<StringBuilder>();
        sb->reserve(BUILDER_CAPACITY);
    } else {
        sb = std::move(s_StringBuilderPool.front());
        s_StringBuilderPool.pop();
    }
    // Needed even for an empty text: a returned builder keeps its old characters.
    sb->assign(InitString);
    ++sbnum;
    return sb;
}

void StringHelper::PoolDel(Pooled& sb) {
    if (!sb)
        return;
    --sbnum;
    // Past the limit the builder is not queued, and the reset below frees it.
    if (s_StringBuilderPool.size() < POOL_LIMIT)
        s_StringBuilderPool.push(std::move(sb));
    sb = nullptr;
}

std::u16string StringHelper::PoolRet(Pooled& sb) {
    std::u16string text = Required(sb, "sb");
    PoolDel(sb);
    return text;
}

} // namespace qx
