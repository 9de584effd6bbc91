/*
 * Implements a slice as a pair of positions over either a builder or a plain text, the builder
 * taking precedence when it is set. Reading goes through View, which fetches the source afresh,
 * while cutting, trimming and splitting only compute new positions and copy no characters. Lists
 * of pieces can come from a shared static queue: SplitPoolList borrows one and DelSliceList clears
 * it and puts it back.
 */
#include "chat/library/common/StringSlice.h"

#include "engine/core/Error.h"
#include "engine/core/Strings.h"

namespace qx {
namespace {

constexpr std::u16string_view WHITE_SPACE = u" \t\n\v\f\r\u0085\u00A0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006"
                                            u"\u2007\u2008\u2009\u200A\u2028\u2029\u202F\u205F\u3000";

// Takes 64-bit values so that callers can add or subtract two ints before the check without
// overflow.
void RequireWithin(std::int64_t start, std::int64_t end, std::int64_t length) {
    if (start < 0 || end < start || end > length)
        throw ArgumentError("positions {} to {} lie outside a text of {} characters", start, end, length);
}

} // namespace

std::queue<std::unique_ptr<StringSlice::List>> StringSlice::ListSlicePool;

StringSlice::StringSlice(const StringBuilder* sb, std::u16string_view text, int start, int end)
    : _sb(sb), _str(text), _start(start), _end(end) {
    RequireWithin(start, end, sb ? std::ssize(*sb) : std::ssize(text));
}

// Checks the positions again at each read, because a builder may have become shorter since the
// slice was made.
std::u16string_view StringSlice::View() const {
    const std::u16string_view source = _sb ? *_sb : _str;
    RequireWithin(_start, _end, std::ssize(source));
    return source.substr(_start, Length());
}

StringSlice StringSlice::Substring(int start, int length) const {
    RequireWithin(start, std::int64_t{start} + length, Length());
    return {_sb, _str, _start + start, _start + start + length};
}

StringSlice StringSlice::Substring(int start) const {
    RequireWithin(start, Length(), Length());
    return Substring(start, Length() - start);
}

// A slice that is empty or all white space gives an empty slice at its own end.
StringSlice StringSlice::TrimStart() const {
    const int first = FoundAt(View().find_first_not_of(WHITE_SPACE));
    return Substring(first < 0 ? Length() : first);
}

// With a slice over positions 3 to 8, `loc` 5 becomes offset 2. The 64-bit check comes first, so
// the int subtraction after it cannot overflow.
bool StringSlice::OccursAt(std::u16string_view expected, int loc) const {
    RequireWithin(std::int64_t{loc} - _start, Length(), Length());
    return Substring(loc - _start).StartsWith(expected);
}

// Expects `pieces` to be empty, since its size is what counts towards `max`. Splitting "a,b,c"
// with `max` 2 gives "a" and "b,c"; "a,b," with `max` 5 gives "a" and "b", as an empty rest is
// dropped.
void StringSlice::SplitInto(List& pieces, char16_t separator, int max) const {
    if (max < 1)
        throw ArgumentError("cannot split a text into at most {} pieces", max);
    StringSlice rest = *this;
    for (int at = IndexOf(separator); at >= 0 && std::ssize(pieces) < max - 1; at = rest.IndexOf(separator)) {
        pieces.push_back(rest.Substring(0, at));
        rest = rest.Substring(at + 1);
    }
    if (rest.HasValue())
        pieces.push_back(rest);
}

StringSlice::List StringSlice::Split(char16_t separator, int max) const {
    List pieces;
    SplitInto(pieces, separator, max);
    return pieces;
}

std::unique_ptr<StringSlice::List> StringSlice::SplitPoolList(char16_t separator, int max) const {
    auto pieces = PoolSliceList();
    SplitInto(*pieces, separator, max);
    return pieces;
}

// Unsigned arithmetic makes overflow wrap in a defined way. For "ab": 97 * 31 = 3007, then (3007 +
// 98) * 31 = 96255.
int StringSlice::GetHashCode() const {
    std::uint32_t hash = 0;
    for (const char16_t character : View())
        hash = (hash + character) * 31;
    return static_cast<int>(hash);
}

int StringSlice::ToInt32() const {
    const std::u16string_view whole = View().substr(0, View().find(u'.'));
    // Finds where the last run of digits begins. If there are only digits, the search gives npos
    // and adding 1 wraps to 0. "x-12.5" is first cut to "x-12", gives 2 here, steps back over the
    // minus and yields -12; "12a" has no digits at its end and yields 0.
    std::size_t first = whole.find_last_not_of(u"0123456789") + 1;
    if (first == whole.size())
        return 0;
    if (first > 0 && whole[first - 1] == u'-')
        --first;
    const std::string digits = Unicode::FromUtf16(whole.substr(first));
    if (const auto number = ParseInteger<int>(digits))
        return *number;
    throw FormatError("{} does not fit 32 bits", digits);
}

std::unique_ptr<StringSlice::List> StringSlice::PoolSliceList() {
    if (ListSlicePool.empty())
        return std::make_unique<List>();
    auto list = std::move(ListSlicePool.front());
    ListSlicePool.pop();
    return list;
}

void StringSlice::DelSliceList(std::unique_ptr<List>& list) {
    if (list && ListSlicePool.size() < POOL_LIMIT) {
        // Cleared on return, so a list taken from the pool starts empty, as SplitInto needs.
        list->clear();
        ListSlicePool.push(std::move(list));
    }
    list = nullptr;
}

} // namespace qx
