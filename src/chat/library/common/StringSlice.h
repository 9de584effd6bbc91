#pragma once

#include "chat/library/common/StringBuilder.h"

#include <queue>

namespace qx {

/// A view on part of a text or of a builder, which must outlive it. A builder may change meanwhile: the slice shows
/// what then stands at its positions. A position outside the slice, or a slice outside its source, is an ArgumentError.
class StringSlice {
public:
    using List = std::vector<StringSlice>;

    StringSlice() = default;
    explicit StringSlice(std::u16string_view text) : StringSlice(text, 0, static_cast<int>(text.size())) {}
    explicit StringSlice(const StringBuilder* sb) : StringSlice(sb, 0, sb ? static_cast<int>(sb->size()) : 0) {}

    /// `end` is exclusive.
    StringSlice(std::u16string_view text, int start, int end) : StringSlice(nullptr, text, start, end) {}
    StringSlice(const StringBuilder* sb, int start, int end) : StringSlice(sb, {}, start, end) {}

    /// So a slice serves wherever a text does.
    operator std::u16string_view() const { return View(); }
    std::u16string ToString() const { return std::u16string(View()); }

    int Length() const { return _end - _start; }
    bool HasValue() const { return Length() > 0; }

    // Positions count from the start of the slice; -1 is "not found".
    char16_t operator[](int i) const { return Substring(i, 1).View().front(); }
    StringSlice Substring(int start, int length) const;
    StringSlice Substring(int start) const;
    int IndexOfAny(std::u16string_view characters) const { return FoundAt(View().find_first_of(characters)); }
    int IndexOf(std::u16string_view text) const { return FoundAt(View().find(text)); }
    int IndexOf(char16_t character) const { return FoundAt(View().find(character)); }

    StringSlice TrimStart() const;
    bool StartsWith(std::u16string_view text) const { return View().starts_with(text); }

    /// `loc` is a position in the source.
    bool OccursAt(std::u16string_view expected, int loc) const;

    /// At most `max` pieces, the last of them holding the rest. Empty pieces count, except at the end.
    List Split(char16_t separator, int max) const;
    std::unique_ptr<List> SplitPoolList(char16_t separator, int max) const;

    bool Equals(std::u16string_view text) const { return View() == text; }
    bool Equals(std::nullptr_t) const { return !HasValue(); }
    int GetHashCode() const;

    /// Negative, zero or positive, by code unit.
    static int Compare(const StringSlice& a, const StringSlice& b) { return a.View().compare(b); }

    /// The whole number that ends at the first '.', or at the end; 0 without digits. A FormatError beyond 32 bits.
    int ToInt32() const;

    static std::unique_ptr<List> PoolSliceList();

    /// Takes the list back and leaves `list` null; null is ignored.
    static void DelSliceList(std::unique_ptr<List>& list);

private:
    static constexpr std::size_t POOL_LIMIT = 10;

    StringSlice(const StringBuilder* sb, std::u16string_view text, int start, int end);

    std::u16string_view View() const;
    void SplitInto(List& pieces, char16_t separator, int max) const;

    static std::queue<std::unique_ptr<List>> ListSlicePool;

    const StringBuilder* _sb = nullptr;
    std::u16string_view _str;
    int _start = 0, _end = 0;
};

} // namespace qx
