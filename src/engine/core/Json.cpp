/*
 * Turns JSON text into Value trees by way of the library's parser events, and writes Values back
 * with a recursive writer. TreeBuilder stacks the containers that are still open; a closed one
 * moves into its parent or becomes the root. When a parse fails, Build mends lone surrogate
 * escapes and parses once more, which every reading function here goes through.
 */
#include "engine/core/Json.h"

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Mapper.h"
#include "engine/core/Unicode.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

namespace qx {
namespace {

/// Builds a Value from the parser's events.
class TreeBuilder final : public nlohmann::json::json_sax_t {
public:
    Value root;
    std::string failure;

    bool null() override { return Add(nullptr); }
    bool boolean(bool flag) override { return Add(flag); }
    bool number_integer(std::int64_t number) override { return Add(number); }
    bool number_unsigned(std::uint64_t number) override {
        // 9223372036854775807 stays whole; one more no longer fits a signed 64-bit number and
        // becomes a double, which may round larger ones.
        return Add(std::in_range<std::int64_t>(number) ? Value(number) : Value(static_cast<double>(number)));
    }
    bool number_float(double number, const std::string&) override { return Add(number); }
    bool string(std::string& text) override { return Add(text); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Value::Dict()); }
    bool start_array(std::size_t) override { return Open(Value::List()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override {
        // The name goes in with a null value, which the next Add fills in; for a nested container
        // that is when it closes.
        m_Open.back().AsDict().emplace_back(name, Value());
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        failure = error.what();
        failure.erase(0, failure.find("] ") + 2); // The library's own error number.
        return false;
    }

private:
    bool Add(Value value) {
        // Without an open container the value is the whole document. In a dict it belongs to the
        // last member, whose name `key` has just added.
        if (m_Open.empty())
            root = std::move(value);
        else if (m_Open.back().IsList())
            m_Open.back().AsList().push_back(std::move(value));
        else
            m_Open.back().AsDict().back().second = std::move(value);
        return true;
    }

    bool Open(Value container) {
        // Checked before the push, so the 200th level opens and the 201st fails. The parser stops
        // on false without calling `parse_error`, so the reason is set here.
        if (m_Open.size() == Json::MAX_DEPTH) {
            failure = fmt::format("nested more than {} deep", Json::MAX_DEPTH);
            return false;
        }
        m_Open.push_back(std::move(container));
        return true;
    }

    bool Close() {
        // Taken off the stack before Add, which then finds the parent on top.
        Value container = std::move(m_Open.back());
        m_Open.pop_back();
        return Add(std::move(container));
    }

    std::vector<Value> m_Open;
};

/// The code unit of a \u escape at this position; 0 when there is none.
unsigned EscapedUnitAt(std::string_view text, std::size_t at) {
    unsigned unit = 0;
    // Fewer than four hex digits give at most 0xFFF, which the caller's mask never takes for a
    // surrogate.
    if (at + 6 <= text.size() && text.substr(at, 2) == "\\u")
        std::from_chars(text.data() + at + 2, text.data() + at + 6, unit, 16);
    return unit;
}

std::string ReplaceLoneSurrogates(std::string text) {
    // Steps over two characters at a time, so that the second backslash of an escaped backslash is
    // not taken for the start of an escape.
    for (std::size_t at = text.find('\\'); at != std::string::npos; at = text.find('\\', at + 2)) {
        // The top six bits tell the halves apart: 0xD83D gives 0xD800, a first half, and 0xDE00
        // gives 0xDC00, a second.
        const unsigned half = EscapedUnitAt(text, at) & 0xFC00;
        // A first half with a second right behind it is a whole pair, and both are passed over.
        // Any other half has its four digits replaced by four, so the text keeps its length and
        // `at` stays good.
        if (half == 0xD800 && (EscapedUnitAt(text, at + 6) & 0xFC00) == 0xDC00)
            at += 6;
        else if (half == 0xD800 || half == 0xDC00)
            text.replace(at + 2, 4, "FFFD");
    }
    return text;
}

/// The library refuses half a surrogate pair, which peers send when they cut a text short; here it reads as U+FFFD.
bool Build(std::string_view text, TreeBuilder& builder) {
    if (nlohmann::json::sax_parse(text, &builder))
        return true;
    // Only a failed parse pays for this copy.
    const std::string mended = ReplaceLoneSurrogates(std::string(text));
    // Nothing was mended, so a second parse would fail alike; the builder keeps the first failure
    // for Parse to report.
    if (mended == text)
        return false;
    // Drops the half-built tree, the open containers and the old failure, which the second parse
    // would otherwise build upon.
    builder = {};
    return nlohmann::json::sax_parse(std::string_view(mended), &builder);
}

/// Written here, not by the library, because peers depend on the letter case of the escapes.
struct Writer {
    Json::Escape escape;
    std::string out;

    // `unit` is a byte of UTF-8 with Escape::Minimal, and a UTF-16 unit otherwise.
    void Unit(unsigned unit) {
        // The two strings run in parallel: a newline is at index 4 in the first, and index 4 of
        // the second is 'n'.
        static constexpr std::string_view SPECIAL = "\"\\\b\f\n\r\t", LETTERS = "\"\\bfnrt";
        // The range is checked before the cast, which would cut 0x010A down to 0x0A and write a
        // newline's escape for it.
        const std::size_t special = unit < 0x80 ? SPECIAL.find(static_cast<char>(unit)) : std::string_view::npos;
        if (special != std::string_view::npos)
            (out += '\\') += LETTERS[special];
        else if (unit >= 0x20 && (unit < 0x7F || escape == Json::Escape::Minimal))
            out += static_cast<char>(unit);
        else
            out += escape == Json::Escape::AsciiUpper ? fmt::format("\\u{:04X}", unit) : fmt::format("\\u{:04x}", unit);
    }

    // In the ASCII forms a character beyond U+FFFF is two units and so two escapes: U+1F600 is
    // written as D83D and DE00.
    void Text(std::string_view text) {
        out += '"';
        if (escape == Json::Escape::Minimal)
            for (const char byte : Unicode::DecodeUtf8(AsBytes(text)))
                Unit(static_cast<unsigned char>(byte));
        else
            for (const char16_t unit : Unicode::ToUtf16(text))
                Unit(unit);
        out += '"';
    }

    template <class Items, class WriteItem>
    void Sequence(char open, const Items& items, char close, WriteItem writeItem) {
        out += open;
        for (const auto& item : items) {
            // The first item is known by its address, so `items` must be contiguous. An empty one
            // writes just the brackets.
            if (&item != items.data())
                out += ',';
            writeItem(item);
        }
        out += close;
    }

    // Calls itself for items, members and the stored members of plain objects. An EngineObject is
    // not opened up: it throws unless it counts as null.
    void Any(const Value& value) {
        if (value.IsText())
            Text(value.AsText());
        else if (value.IsBool())
            out += value.AsBool() ? "true" : "false";
        else if (value.IsNumber())
            out += std::isfinite(value.AsNumber()) ? value.ToText() : "null";
        else if (value.IsList())
            Sequence('[', value.AsList(), ']', [this](const Value& item) { Any(item); });
        else if (value.IsDict())
            Sequence('{', value.AsDict(), '}', [this](const auto& member) {
                Text(member.first);
                out += ':';
                Any(member.second);
            });
        else if (const Object* object = value.GetObject(); object && !dynamic_cast<const EngineObject*>(object))
            Any(Mapper::WriteMembers(*object));
        else if (value.IsNull())
            out += "null";
        else
            throw ArgumentError("cannot write {} as JSON", value.KindName());
    }
};

} // namespace

Value Json::Parse(std::string_view text) {
    TreeBuilder builder;
    if (!Build(text, builder))
        throw FormatError("not valid JSON: {}", builder.failure);
    // `root` is a member, which a plain return would copy; the move spares copying the tree.
    return std::move(builder.root);
}

std::optional<Value> Json::TryParse(std::string_view text) {
    TreeBuilder builder;
    if (!Build(text, builder))
        return std::nullopt;
    return std::move(builder.root);
}

Value Json::ReadOptionalFile(const std::string& path) {
    // Read outside the `try`, so that only errors in the text get the path put in front.
    const auto content = Files::ReadIfExists(path);
    try {
        return content ? std::move(Parse(AsText(*content)).AsDict()) : Value::Dict();
    } catch (const FormatError& error) {
        throw FormatError("{}: {}", path, error.what());
    }
}

std::string Json::Write(const Value& value, Escape escape) {
    Writer writer{escape};
    writer.Any(value);
    return std::move(writer.out);
}

} // namespace qx
