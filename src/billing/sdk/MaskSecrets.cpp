#include "billing/sdk/MaskSecrets.h"

#include "engine/core/Json.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <array>

namespace qx {
namespace {

bool IsSecret(std::string_view memberName) {
    const std::string name = ToLower(memberName);
    return std::ranges::any_of(std::array{"token", "signature", "originaljson"},
                               [&](const char* word) { return name.find(word) != std::string::npos; });
}

void Mask(Value& value) {
    if (value.IsText() && Trim(value.AsText()).starts_with('{'))
        value = MaskSecrets(value.AsText());
    else if (value.IsDict())
        for (auto& [name, member] : value.AsDict())
            if (IsSecret(name))
                member = SECRET_MASK;
}

} // namespace

std::string MaskSecrets(const std::string& json) {
    const std::optional<Value> original = Json::TryParse(json);
    if (!original)
        return SECRET_MASK;
    Value masked = *original;
    masked.VisitAll(Mask);
    return masked == *original ? json : Json::Write(masked);
}

} // namespace qx
