#pragma once

#include "chat/library/common/StringFastBuilder.h"

#include <queue>

namespace qx {

/// A pool of text builders, and numbers as StringFastBuilder writes them.
class StringHelper {
public:
    using Pooled = std::unique_ptr<StringBuilder>;

    /// A builder that holds just this text.
    static Pooled PoolNew(std::u16string_view InitString = {});

    /// Takes the builder back and leaves `sb` null; null is ignored.
    static void PoolDel(Pooled& sb);

    /// The builder's text, then PoolDel.
    static std::u16string PoolRet(Pooled& sb);

    static std::u16string IntToStr(int value) { return sfb.Clear().Append(value).ToString(); }
    static std::u16string UlongToStr(std::uint64_t value) { return sfb.Clear().Append(value).ToString(); }
    static std::u16string FloatToStr(float value) { return sfb.Clear().Append(value).ToString(); }

    static inline int sbnum = 0; ///< Builders handed out and not yet returned.

private:
    static constexpr std::size_t POOL_LIMIT = 100, BUILDER_CAPACITY = 256;

    static inline std::queue<Pooled> s_StringBuilderPool;
    static inline StringFastBuilder sfb{32};
};

} // namespace qx
