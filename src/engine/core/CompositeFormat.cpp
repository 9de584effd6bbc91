#include "engine/core/CompositeFormat.h"

#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/core/Unicode.h"

#include <cctype>
#include <cmath>

namespace qx {
namespace {

constexpr int MAX_WIDTH = 1'000'000;
constexpr int MAX_DIGITS = 99;

std::string Hexadecimal(std::int64_t number, int digits, bool upperCase) {
    // A negative number is written as its two's complement, in 32 bits when it fits them.
    const std::uint64_t bits =
        number < 0 && number >= INT32_MIN ? static_cast<std::uint32_t>(number) : static_cast<std::uint64_t>(number);
    return upperCase ? fmt::format("{:0{}X}", bits, digits) : fmt::format("{:0{}x}", bits, digits);
}

std::string FixedPoint(const Value& number, int decimals, bool grouped) {
    std::string text;
    if (number.IsInteger()) {
        text = number.ToText() + (decimals > 0 ? "." + std::string(decimals, '0') : "");
    } else {
        // One step away from zero, so that an exact half rounds outwards and not to the even digit.
        const double real = number.AsNumber();
        const bool isHalf = std::abs(std::fmod(real * std::pow(10.0, decimals), 1.0)) == 0.5;
        text = fmt::format("{:.{}f}", isHalf ? std::nextafter(real, real * 2) : real, decimals);
    }
    const std::size_t firstDigit = text.starts_with('-') ? 1 : 0;
    for (std::size_t end = std::min(text.find('.'), text.size()); grouped && end > firstDigit + 3;)
        text.insert(end -= 3, 1, ',');
    return text;
}

std::string Render(const Value& argument, std::string_view specifier) {
    if (specifier.empty() || !argument.IsNumber() || !std::isfinite(argument.AsNumber()))
        return argument.ToText();

    const int letter = std::toupper(static_cast<unsigned char>(specifier[0]));
    const bool isFixedPoint = letter == 'F' || letter == 'N';
    const std::optional<int> digits = specifier.size() > 1 ? ParseInteger<int>(specifier.substr(1))
                                      : isFixedPoint       ? 2
                                                           : 1;
    if (digits && *digits >= 0 && *digits <= MAX_DIGITS) {
        if (isFixedPoint)
            return FixedPoint(argument, *digits, letter == 'N');
        if (letter == 'X' && argument.IsInteger())
            return Hexadecimal(argument.AsInteger(), std::max(*digits, 1), specifier[0] == 'X');
        if (letter == 'D' && argument.IsInteger())
            return fmt::format("{:0{}}", argument.AsInteger(), std::max(*digits, 1) + (argument.AsInteger() < 0));
    }
    throw FormatError("the format specifier '{}' does not suit {}", specifier, argument.KindName());
}

void AppendItem(std::string& out, std::string_view item, std::span<const Value> args) {
    const std::size_t colon = item.find(':');
    const std::string_view head = item.substr(0, colon);
    const std::size_t comma = head.find(',');
    const auto index = ParseInteger<unsigned>(Trim(head.substr(0, comma)));
    const auto width = comma == std::string_view::npos ? 0 : ParseInteger<int>(Trim(head.substr(comma + 1)));
    if (!index || !width || *width <= -MAX_WIDTH || *width >= MAX_WIDTH)
        throw FormatError("the format item '{{{}}}' is malformed", item);
    if (*index >= args.size())
        throw FormatError("the format item '{{{}}}' has no argument: {} given", item, args.size());

    const std::string text = Render(args[*index], colon == std::string_view::npos ? "" : item.substr(colon + 1));
    const std::size_t field = std::abs(*width);
    const std::size_t padding = field == 0 ? 0 : field - std::min(field, Unicode::ToUtf16(text).size());
    out.append(*width > 0 ? padding : 0, ' ').append(text).append(*width < 0 ? padding : 0, ' ');
}

} // namespace

void AppendComposite(std::string& out, std::string_view format, std::span<const Value> args) {
    for (std::size_t at = 0; at < format.size(); ++at) {
        const char character = format[at];
        if (character != '{' && character != '}') {
            out += character;
        } else if (at + 1 < format.size() && format[at + 1] == character) {
            out += format[++at];
        } else {
            const std::size_t end = format.find('}', at);
            if (character == '}' || end == std::string_view::npos)
                throw FormatError("the format '{}' has an unmatched brace", format);
            AppendItem(out, format.substr(at + 1, end - at - 1), args);
            at = end;
        }
    }
}

} // namespace qx
