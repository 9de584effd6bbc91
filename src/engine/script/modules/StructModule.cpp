// The script module `struct`: values to and from packed binary strings. docs/scripting.md has the format letters.

#include "engine/script/Binding.h"
#include "engine/script/Modules.h"

#include <algorithm>
#include <bit>
#include <charconv>

namespace qx {
namespace {

/// In bytes. Beyond 8, the bytes above the lowest 8 hold the sign extension.
constexpr std::size_t MAX_INTEGER_SIZE = 32;

// One option of a format. A size of 0 stands for a length that the format does not tell: 's' ends
// at a zero byte, and 'c0' goes by the string given or by the value before it.
struct Item {
    // The numeric kinds stand first, since Gap aligns whatever compares no greater than Float.
    enum class Kind { Signed, Unsigned, Float, Chars, Terminated, Padding };
    Kind kind;
    std::size_t size;
};

/// Walks a format, keeping track of the byte order and the alignment that it asks for.
class Format {
public:
    // Both views point into the caller's text, which must outlive the Format; the callers leave
    // argument 1 on the stack meanwhile.
    explicit Format(std::string_view text) : m_Text(text), m_Rest(text) {}

    // Options for order and alignment yield no item: they change the state for the items after
    // them, and the loop reads on.
    std::optional<Item> Next() {
        using enum Item::Kind;
        while (!m_Rest.empty()) {
            const char letter = m_Rest.front();
            const Item::Kind integer = letter >= 'a' ? Signed : Unsigned;
            m_Rest.remove_prefix(1);
            // clang-format off
            switch (letter) {
            case 'b': case 'B': return Item{integer, 1};
            case 'h': case 'H': return Item{integer, 2};
            case 'l': case 'L': return Item{integer, sizeof(long)};
            case 'i': case 'I': return Item{integer, Count(4, 1, MAX_INTEGER_SIZE)};
            case 'T': return Item{Unsigned, sizeof(std::size_t)};
            case 'f': return Item{Float, 4};
            case 'd': return Item{Float, 8};
            case 'c': return Item{Chars, Count(1, 0, std::numeric_limits<int>::max())};
            case 's': return Item{Terminated, 0};
            case 'x': return Item{Padding, 1};
            case '<': case '=': case '>': m_IsBigEndian = letter == '>'; break;
            case '!': m_Alignment = Count(8, 1, 64); break;
            case ' ': break;
            default: throw ArgumentError("the format '{}' has the unknown option '{}'", m_Text, letter);
            }
            // clang-format on
            if (!std::has_single_bit(m_Alignment))
                throw ArgumentError("the alignment in the format '{}' is no power of 2", m_Text);
        }
        return std::nullopt;
    }

    /// The bytes to skip before an item that would begin at `offset`.
    std::size_t Gap(Item item, std::size_t offset) const {
        // A number aligns to its own size or to the '!' value, whichever is smaller. After '!4', a
        // 'd' at offset 5 gets min(8, 4) = 4, and (4 - 1) % 4 = 3 skipped bytes lead to 8. The
        // outer remainder turns a full step into 0.
        const std::size_t alignment = item.kind <= Item::Kind::Float ? std::min(item.size, m_Alignment) : 1;
        return (alignment - offset % alignment) % alignment;
    }

    /// Which byte of a number, 0 the lowest, stands at `index` of its `size` bytes.
    std::size_t Rank(std::size_t index, std::size_t size) const { return m_IsBigEndian ? size - 1 - index : index; }

private:
    // Reads the digits after a letter, if there are any. Without digits from_chars leaves `count`
    // and the position alone, so the fallback stands: 'i' gives 4. It leaves `count` alone on
    // overflow too, hence the separate test of the error.
    std::size_t Count(std::size_t fallback, std::size_t least, std::size_t most) {
        std::size_t count = fallback;
        const auto [end, error] = std::from_chars(m_Rest.begin(), m_Rest.end(), count);
        if (error == std::errc::result_out_of_range || count < least || count > most)
            throw ArgumentError("a size in the format '{}' lies outside {} to {}", m_Text, least, most);
        m_Rest = {end, m_Rest.end()};
        return count;
    }

    std::string_view m_Text, m_Rest;
    bool m_IsBigEndian = false;
    std::size_t m_Alignment = 1;
};

std::string_view StringAt(lua_State* L, int index) {
    return lua_type(L, index) == LUA_TNUMBER ? codec::GetText(L, index) : AsText(codec::GetBytes(L, index));
}

struct Number {
    std::uint64_t bits;
    bool isNegative;
};

/// An integer keeps its low bits. A text that reads as a number is taken as one, as by every codec.
Number NumberAt(lua_State* L, int index, Item item) {
    if (item.kind == Item::Kind::Float)
        return {item.size == 4 ? std::bit_cast<std::uint32_t>(LuaCodec<float>::Get(L, index))
                               : std::bit_cast<std::uint64_t>(LuaCodec<double>::Get(L, index)),
                false};
    // Unsigned comes first so that values from 2^63 up keep all their bits; negative ones fall
    // through to the signed codec.
    if (const auto positive = LuaCodec<std::uint64_t>::TryGet(L, index))
        return {*positive, false};
    const auto bits = LuaCodec<std::int64_t>::Get(L, index);
    return {static_cast<std::uint64_t>(bits), bits < 0};
}

void PushBits(lua_State* L, std::uint64_t bits, Item item) {
    // Shifting the item's top bit up to bit 63 and back down as a signed number copies the sign
    // over the bits above it. For 'h', `unused` is 48, and 0xFFFE becomes -2. Integers of 8 bytes
    // or more shift by 0.
    const std::size_t unused = 64 - 8 * std::min<std::size_t>(item.size, 8);
    if (item.kind == Item::Kind::Float)
        lua_pushnumber(L, item.size == 4 ? std::bit_cast<float>(static_cast<std::uint32_t>(bits))
                                         : std::bit_cast<double>(bits));
    else if (item.kind == Item::Kind::Signed)
        codec::PushWholeNumber(L,
                               {static_cast<std::uint64_t>(static_cast<std::int64_t>(bits << unused) >> unused), true});
    else
        codec::PushWholeNumber(L, {bits, false});
}

/// (format, values...)
int Pack(lua_State* L) {
    Format format(StringAt(L, 1));
    std::string packed;
    for (int argument = 1; const auto item = format.Next();) {
        packed.append(format.Gap(*item, packed.size()), '\0');
        if (item->kind == Item::Kind::Padding) {
            packed += '\0';
        } else if (item->kind == Item::Kind::Terminated) {
            const std::string_view text = StringAt(L, ++argument);
            if (text.find('\0') != std::string_view::npos) // It would read back cut short at the zero.
                throw ArgumentError("argument {}: the string for 's' holds a zero byte", argument);
            packed.append(text) += '\0';
        } else if (item->kind == Item::Kind::Chars) {
            const std::string_view text = StringAt(L, ++argument);
            if (text.size() < item->size)
                throw ArgumentError("argument {}: the string is too short for 'c{}'", argument, item->size);
            // A longer string is cut to the size. 'c0' writes all of it but no length, which the
            // script has to pack itself.
            packed += item->size == 0 ? text : text.substr(0, item->size);
        } else {
            const Number number = NumberAt(L, ++argument, *item);
            for (std::size_t i = 0; i < item->size; ++i) {
                // Big-endian 'H' of 0x0102 asks for rank 1, then 0, and writes 01 02. Ranks from 8
                // up get the sign instead, as a shift by 64 bits or more is undefined.
                const std::size_t rank = format.Rank(i, item->size);
                packed += static_cast<char>(rank < 8 ? number.bits >> 8 * rank : number.isNegative ? 0xFF : 0);
            }
        }
    }
    return PushResults(L, packed);
}

/// "c0" takes its length from the value before it, which it replaces.
std::size_t PopLength(lua_State* L, int firstResult) {
    // The test of the top keeps the arguments themselves from being taken for a length when no
    // result has been pushed yet.
    const auto length = lua_gettop(L) >= firstResult ? LuaCodec<std::uint32_t>::TryGet(L, -1) : std::nullopt;
    if (!length)
        throw ArgumentError("the format 'c0' needs a size before it");
    lua_pop(L, 1);
    return *length;
}

/// (format, data[, position]): the values, then the position after them.
int Unpack(lua_State* L) {
    constexpr int ARGUMENTS = 3;
    // Fixing the count at three pads a missing position with nil and puts the first result at
    // index 4, which PopLength and the returned count rely on.
    lua_settop(L, ARGUMENTS);
    Format format(StringAt(L, 1));
    const std::string_view data = StringAt(L, 2);
    const int position = LuaCodec<std::optional<int>>::Get(L, 3).value_or(1);
    if (position < 1 || position - 1 > std::ssize(data))
        throw ArgumentError("the position {} lies outside a data string of {} bytes", position, data.size());

    std::size_t offset = position - 1;
    const auto take = [&](std::size_t size) {
        // `offset` never exceeds the data's size, so the subtraction cannot wrap, whereas adding a
        // huge size to `offset` could.
        if (size > data.size() - offset)
            throw FormatError("data string too short: it ends after {} bytes", data.size());
        return data.substr(std::exchange(offset, offset + size), size);
    };
    while (const auto item = format.Next()) {
        if (!lua_checkstack(L, LUA_MINSTACK))
            throw ArgumentError("the format has too many results");
        take(format.Gap(*item, offset));
        if (item->kind == Item::Kind::Padding) {
            take(1);
        } else if (item->kind == Item::Kind::Terminated) {
            // Without a zero byte, find gives npos, which `take` refuses as too long. The second
            // `take` steps over the zero.
            PushResults(L, take(data.substr(offset).find('\0')));
            take(1);
        } else if (item->kind == Item::Kind::Chars) {
            // With '>Bc0' and the bytes 3, 'a', 'b', 'c', the 3 is popped again and the results
            // are "abc" and the position 5.
            PushResults(L, take(item->size > 0 ? item->size : PopLength(L, ARGUMENTS + 1)));
        } else {
            const std::size_t start = offset;
            const ByteView bytes = AsBytes(take(item->size));
            std::uint64_t bits = 0;
            for (std::size_t i = 0; i < bytes.size(); ++i)
                if (const std::size_t rank = format.Rank(i, item->size); rank < 8)
                    bits |= std::uint64_t{bytes[i]} << 8 * rank;
            // In an integer wider than 8 bytes the upper bytes must repeat the sign, or the value
            // would be cut silently. Nine 0xFF bytes read as 'i9' give -1, but as 'I9' they are
            // refused, since an unsigned number needs zeros there.
            const bool isNegative = item->kind == Item::Kind::Signed && static_cast<std::int64_t>(bits) < 0;
            for (std::size_t i = 0; i < bytes.size(); ++i)
                if (format.Rank(i, item->size) >= 8 && bytes[i] != (isNegative ? 0xFF : 0))
                    throw FormatError("the {} bytes at {} hold an integer beyond 64 bits, which no Lua number holds",
                                      item->size, start + 1);
            PushBits(L, bits, *item);
        }
    }
    lua_pushnumber(L, static_cast<double>(offset + 1));
    return lua_gettop(L) - ARGUMENTS;
}

/// (format)
int Size(lua_State* L) {
    Format format(StringAt(L, 1));
    std::size_t size = 0;
    while (const auto item = format.Next()) {
        if (item->size == 0)
            throw ArgumentError("'s' and 'c0' have no fixed size");
        // For '!4bi', 'b' brings the size to 1, then 'i' adds a gap of 3 and its 4 bytes, which
        // makes 8. No padding follows the last item.
        size += format.Gap(*item, size) + item->size;
    }
    return PushResults(L, static_cast<double>(size));
}

} // namespace

int OpenStructModule(lua_State* L) {
    return PushModule(L, "struct", {{"pack", Guarded<Pack>}, {"unpack", Guarded<Unpack>}, {"size", Guarded<Size>}});
}

} // namespace qx
