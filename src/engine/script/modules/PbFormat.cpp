#include "engine/script/modules/PbFormat.h"

#include "engine/script/LuaCodec.h"
#include "engine/script/modules/PbIntegers.h"
#include "engine/script/modules/PbSubModules.h"
#include "engine/script/modules/PbWire.h"

namespace qx::pbformat {
namespace {

constexpr int MAX_DEPTH = 100;
constexpr std::int64_t MAX_STEP = std::int64_t{1} << 62;

/// The 64 bits of an integer argument of 'v', 'd', 'q' or '#'.
std::uint64_t Bits(lua_State* L, int index) {
    return PbIntegers::Get(L, index);
}

/// The 64 bits of an integer argument of a letter that names a field type; one of 32 bits keeps the low ones.
std::uint64_t Typed(lua_State* L, int index, const char* type) {
    if (const auto bits = PbIntegers::Read(L, index)) [[likely]]
        return *bits;
    if (lua_isnumber(L, index))
        throw ArgumentError("number has no integer representation");
    ThrowPbArgument(L, index, fmt::format("number/'#number' expected for type '{}', got {}", type, PbKindAt(L, index)));
}

double Number(lua_State* L, int index, const char* type) {
    if (const auto number = PbIntegers::ReadReal(L, index))
        return *number;
    ThrowPbArgument(L, index, fmt::format("number/'#number' expected for type '{}', got {}", type, PbKindAt(L, index)));
}

class Packer {
public:
    Packer(lua_State* L, std::string& out, std::string_view format, int argument)
        : L(L), m_Out(out), m_Before(out.size()), m_Format(format), m_Argument(argument) {}

    /// Puts back the bytes as they were before.
    void Undo() {
        if (m_Backup)
            m_Out = std::move(*m_Backup);
        else
            m_Out.resize(std::min(m_Out.size(), m_Before));
    }

    /// Up to the ")" that closes `depth`, whose bytes begin at `start`, or the end.
    void Run(int depth, std::size_t start = 0) {
        while (m_At < m_Format.size()) {
            const char letter = m_Format[m_At++];
            if (letter == '(') {
                if (depth == MAX_DEPTH)
                    ThrowPbArgument(L, 1, "format level overflow");
                const std::size_t inner = m_Out.size();
                Run(depth + 1, inner);
                InsertLength(inner);
            } else if (letter == ')') {
                if (depth == 0)
                    ThrowPbArgument(L, 1, "unexpected ')' in format");
                return;
            } else if (letter == '#') {
                // Scripts count a byte for the length of each open "(", before its bytes. One that points before
                // the innermost one's bytes would move them from under their length.
                const int index = Argument();
                const std::uint64_t offset = Bits(L, index) - depth;
                if (offset < start || offset > m_Out.size())
                    throw ArgumentError("encode bytes failed");
                InsertLength(offset);
            } else {
                Value(letter);
            }
        }
        if (depth > 0)
            ThrowPbArgument(L, 2, "unmatch '(' in format");
    }

private:
    /// One that is missing is read as none, which each letter but 'b' refuses.
    int Argument() { return m_Argument++; }

    /// Puts the length of what follows `offset` before it.
    void InsertLength(std::size_t offset) {
        if (offset < m_Before && !m_Backup)
            m_Backup = m_Out.substr(0, m_Before);
        std::string length;
        pbwire::AppendVarint(length, m_Out.size() - offset);
        m_Out.insert(offset, length);
    }

    std::string_view Bytes(int index) {
        const std::string_view bytes = PbBytesAt(L, index);
        // The buffer may be written to itself.
        if (bytes.data() >= m_Out.data() && bytes.data() <= m_Out.data() + m_Out.size())
            return m_Copy = bytes;
        return bytes;
    }

    void Value(char letter) {
        using namespace pbwire;
        // A bool takes any value by its truth, none at all as false.
        const int index = Argument();
        switch (letter) {
        case 'v':
            return AppendVarint(m_Out, Bits(L, index));
        case 'd':
            return AppendFixed(m_Out, static_cast<std::uint32_t>(Bits(L, index)));
        case 'q':
            return AppendFixed(m_Out, Bits(L, index));
        case 's':
        case 't': { // The letter of a string field, which the wire holds as bytes.
            const std::string_view bytes = Bytes(index);
            AppendVarint(m_Out, bytes.size());
            m_Out += bytes;
            return;
        }
        case 'c': {
            const std::string_view bytes = Bytes(index);
            if (bytes.empty())
                ThrowPbArgument(L, index, "'c' writes one byte or more, and got none");
            m_Out += bytes;
            return;
        }
        case 'b':
            return AppendVarint(m_Out, lua_toboolean(L, index) ? 1 : 0);
        case 'f':
            return AppendFixed(m_Out, std::bit_cast<std::uint32_t>(static_cast<float>(Number(L, index, "float"))));
        case 'F':
            return AppendFixed(m_Out, std::bit_cast<std::uint64_t>(Number(L, index, "double")));
        case 'i':
            return AppendVarint(
                m_Out, static_cast<std::uint64_t>(std::int64_t{static_cast<std::int32_t>(Typed(L, index, "int32"))}));
        case 'j':
            return AppendVarint(m_Out, ZigZag32(static_cast<std::int32_t>(Typed(L, index, "sint32"))));
        case 'u':
            return AppendVarint(m_Out, static_cast<std::uint32_t>(Typed(L, index, "uint32")));
        case 'x':
            return AppendFixed(m_Out, static_cast<std::uint32_t>(Typed(L, index, "fixed32")));
        case 'y':
            return AppendFixed(m_Out, static_cast<std::uint32_t>(Typed(L, index, "sfixed32")));
        case 'I':
            return AppendVarint(m_Out, Typed(L, index, "int64"));
        case 'J':
            return AppendVarint(m_Out, ZigZag64(static_cast<std::int64_t>(Typed(L, index, "sint64"))));
        case 'U':
            return AppendVarint(m_Out, Typed(L, index, "uint64"));
        case 'X':
            return AppendFixed(m_Out, Typed(L, index, "fixed64"));
        case 'Y':
            return AppendFixed(m_Out, Typed(L, index, "sfixed64"));
        default:
            ThrowPbArgument(L, 1, fmt::format("invalid formater: '{}'", letter));
        }
    }

    lua_State* L;
    std::string& m_Out;
    std::size_t m_Before;
    std::optional<std::string> m_Backup; ///< Made when a "#" changes the bytes from before.
    std::string_view m_Format;
    std::size_t m_At = 0;
    int m_Argument;
    std::string m_Copy;
};

class Unpacker {
public:
    Unpacker(lua_State* L, std::string_view bytes, PbView& view, std::string_view format, int argument)
        : L(L), m_Bytes(bytes), m_View(view), m_Format(format), m_Argument(argument) {}

    int Run() {
        if (m_View.at < m_View.end && m_View.end > m_Bytes.size())
            throw FormatError("the view ends at {}, beyond the {} bytes", m_View.end + 1, m_Bytes.size());
        int count = 0;
        for (const char letter : m_Format) {
            if (!lua_checkstack(L, LUA_MINSTACK))
                throw ArgumentError("the format '{}' has too many results", m_Format);
            if (Locate(letter)) {
                count += letter == '@';
                continue;
            }
            if (m_View.at >= m_View.end) {
                lua_pushnil(L);
                return count + 1;
            }
            Value(letter);
            ++count;
        }
        return count;
    }

private:
    /// 1 at the start of the view.
    std::int64_t Position() const {
        return static_cast<std::int64_t>(m_View.at) - static_cast<std::int64_t>(m_View.begin) + 1;
    }

    /// The length of the view.
    std::size_t Size() const { return m_View.end > m_View.begin ? m_View.end - m_View.begin : 0; }

    /// Moves to a position of the view, as string.sub counts them, kept between the start and just past the end.
    void MoveTo(std::int64_t position) {
        const auto begin = static_cast<std::int64_t>(m_View.begin), end = static_cast<std::int64_t>(m_View.end);
        const std::int64_t at = position > 0 ? begin + position - 1 : position < 0 ? end + position : begin;
        m_View.at = static_cast<std::size_t>(std::max(std::min(at, end), begin));
    }

    /// A step beyond the end of the view ends there, and one to position 0 at 1. A step back may leave the view, but
    /// not the bytes.
    void Step(std::int64_t step) {
        const std::int64_t position = std::max<std::int64_t>(Position(), -MAX_STEP) + step;
        const std::int64_t at = static_cast<std::int64_t>(m_View.begin) + (position == 0 ? 1 : position) - 1;
        if (at < 0)
            throw ArgumentError("the step {} from position {} goes before the start of the bytes", step, Position());
        m_View.at = static_cast<std::size_t>(
            std::min(at, std::max(static_cast<std::int64_t>(m_View.end), static_cast<std::int64_t>(m_View.at))));
    }

    int Argument() {
        if (lua_isnone(L, m_Argument))
            ThrowPbArgument(L, 1, "format argument exceed");
        return m_Argument++;
    }

    bool Locate(char letter) {
        if (letter == '@')
            lua_pushnumber(L, static_cast<double>(Position()));
        else if (letter == '*')
            MoveTo(PositionAt(L, Argument()));
        else if (letter == '+')
            Step(PositionAt(L, Argument()));
        else
            return false;
        return true;
    }

    /// `what` names the value in the error when the bytes end first: "varint", "bytes", "fixed32", "sub string".
    std::uint64_t Varint(const char* what = "varint") {
        std::uint64_t value = 0;
        const char* const start = m_Bytes.data() + m_View.at;
        const char* const after = pbwire::ReadVarint(start, m_Bytes.data() + m_View.end, value);
        if (!after)
            Fail(what, Position());
        m_View.at += after - start;
        return value;
    }

    /// The count of 'c', one or more.
    std::uint64_t Count() {
        const std::int64_t count = PositionAt(L, Argument());
        if (count < 1)
            throw FormatError("invalid sub string at offset {}", Position()); // It reads one byte or more.
        return static_cast<std::uint64_t>(count);
    }

    /// From `start`, the position where the value began.
    std::string_view Take(std::uint64_t size, const char* what, std::int64_t start) {
        if (size > m_View.end - m_View.at)
            Fail(what, start);
        return m_Bytes.substr(std::exchange(m_View.at, m_View.at + size), size);
    }

    std::string_view Bytes() {
        const std::int64_t start = Position();
        return Take(Varint("bytes"), "bytes", start);
    }

    template <class Word>
    Word Fixed() {
        return pbwire::LoadFixed<Word>(
            Take(sizeof(Word), sizeof(Word) == 4 ? "fixed32" : "fixed64", Position()).data());
    }

    [[noreturn]] static void Fail(const char* what, std::int64_t position) {
        throw FormatError("invalid {} value at offset {}", what, position);
    }

    void Push(std::string_view bytes) { lua_pushlstring(L, bytes.data(), bytes.size()); }
    void Push(double number) { lua_pushnumber(L, number); }
    void Push64(std::uint64_t bits, bool isSigned) { PbIntegers::Push(L, bits, isSigned); }

    void Value(char letter) {
        using namespace pbwire;
        switch (letter) {
        case 'v':
            return Push64(Varint(), false);
        case 'd':
            return Push(Fixed<std::uint32_t>());
        case 'q':
            return Push64(Fixed<std::uint64_t>(), false);
        case 's':
        case 't':
            return Push(Bytes());
        case 'c': {
            const std::uint64_t count = Count();
            if (count > m_View.end - m_View.at)
                throw FormatError("invalid sub string at offset {}", Position());
            return Push(Take(count, "bytes", Position()));
        }
        case 'b':
            return lua_pushboolean(L, Varint() != 0);
        case 'f':
            return Push(std::bit_cast<float>(Fixed<std::uint32_t>()));
        case 'F':
            return Push(std::bit_cast<double>(Fixed<std::uint64_t>()));
        case 'i':
            return Push(static_cast<std::int32_t>(Varint()));
        case 'j':
            return Push(UnZigZag32(static_cast<std::uint32_t>(Varint())));
        case 'u':
            return Push(static_cast<std::uint32_t>(Varint()));
        case 'x':
            return Push(Fixed<std::uint32_t>());
        case 'y':
            return Push(static_cast<std::int32_t>(Fixed<std::uint32_t>()));
        case 'I':
            return Push64(Varint(), true);
        case 'J':
            return Push64(static_cast<std::uint64_t>(UnZigZag64(Varint())), true);
        case 'U':
            return Push64(Varint(), false);
        case 'X':
            return Push64(Fixed<std::uint64_t>(), false);
        case 'Y':
            return Push64(Fixed<std::uint64_t>(), true);
        default:
            ThrowPbArgument(L, 1, fmt::format("invalid formater: '{}'", letter));
        }
    }

    lua_State* L;
    std::string_view m_Bytes;
    PbView& m_View;
    std::string_view m_Format;
    int m_Argument;
};

} // namespace

void Pack(lua_State* L, std::string& out, std::string_view format, int argument) {
    Packer packer(L, out, format, argument);
    try {
        packer.Run(0);
    } catch (...) {
        packer.Undo();
        throw;
    }
}

Span SpanAt(lua_State* L, std::size_t size, int index) {
    const auto length = static_cast<std::int64_t>(size);
    const auto position = [&](int at, std::int64_t fallback) {
        const std::int64_t given = IsNil(L, at) ? fallback : PositionAt(L, at);
        return given < 0 ? length + given + 1 : given;
    };
    const std::int64_t first = std::max<std::int64_t>(position(index, 1), 1);
    const std::int64_t last = std::min(position(index + 1, -1), length);
    return {first, first > last ? first - 1 : last};
}

std::string_view Range(lua_State* L, std::string_view bytes, int index) {
    const Span span = SpanAt(L, bytes.size(), index);
    return span.first > span.last ? std::string_view() : bytes.substr(span.first - 1, span.last - span.first + 1);
}

std::int64_t PositionAt(lua_State* L, int index) {
    if (!lua_isnumber(L, index))
        ThrowPbMismatch(L, index, "number");
    const double number = lua_tonumber(L, index);
    return number != number ? 0 : static_cast<std::int64_t>(std::clamp<double>(number, -MAX_STEP, MAX_STEP));
}

std::string_view FormatAt(lua_State* L, int index) {
    if (!lua_isstring(L, index)) // A number is its text, as in Lua's own string functions.
        ThrowPbMismatch(L, index, "string");
    std::size_t size = 0;
    const char* text = lua_tolstring(L, index, &size);
    return {text, size};
}

int Unpack(lua_State* L, std::string_view bytes, PbView& view, std::string_view format, int argument) {
    return Unpacker(L, bytes, view, format, argument).Run();
}

} // namespace qx::pbformat
