#include "engine/script/HotFix.h"

#include "engine/core/MainThread.h"
#include "engine/core/Strings.h"
#include "engine/script/Registry.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <ranges>

namespace qx {
namespace {

std::vector<HookSite*>& AllSites() {
    static Immortal<std::vector<HookSite*>> sites;
    return *sites;
}

/// The enclosing method in the name of a hook's Describe: "static qx::HookSite::Info qx::Gate::Open(int)::QxHook::
/// Describe()" gives "qx::Gate::Open(int)", with what follows its parameters cut off.
std::string_view EnclosingFunction(std::string_view describe) {
    const std::size_t start = describe.find("Info ") + 5, end = describe.rfind("::QxHook::");
    std::string_view function = describe.substr(start, end - start);
    int depth = 0;
    for (std::size_t i = 0; i < function.size(); ++i) {
        depth += function[i] == '(' || function[i] == '<' ? 1 : function[i] == ')' || function[i] == '>' ? -1 : 0;
        if (depth == 0 && function[i] == ')')
            return function.substr(0, i + 1);
    }
    return function;
}

/// The type that stands for each template parameter of the method, from the end of a hook's Describe:
/// "... Describe() [with T = int; U = float]" gives {"T", "int"}, {"U", "float"}. Names of typedefs are left out.
std::vector<std::pair<std::string, std::string>> TemplateArguments(std::string_view describe) {
    std::vector<std::pair<std::string, std::string>> arguments;
    const std::size_t with = describe.rfind("[with ");
    if (with == std::string_view::npos || !describe.ends_with(']'))
        return arguments;
    for (const std::string& binding : Split(describe.substr(with + 6, describe.size() - with - 7), ';')) {
        const std::size_t equals = binding.find(" = ");
        const std::string name(Trim(std::string_view(binding).substr(0, equals)));
        if (equals != std::string::npos && name.find(':') == std::string::npos)
            arguments.emplace_back(name, Trim(std::string_view(binding).substr(equals + 3)));
    }
    return arguments;
}

/// `type` with each whole word `name` replaced by `value`.
std::string ReplaceWord(const std::string& type, const std::string& name, const std::string& value) {
    const auto isWord = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    std::string result;
    for (std::size_t i = 0; i < type.size();) {
        if (type.compare(i, name.size(), name) == 0 && (i == 0 || !isWord(type[i - 1])) &&
            (i + name.size() == type.size() || !isWord(type[i + name.size()]))) {
            result += value;
            i += name.size();
        } else {
            result += type[i++];
        }
    }
    return result;
}

/// How the compiler writes T, as a template argument: std::int64_t is "long int" where a long has 64 bits and "long
/// long int" where it has 32.
template <class T>
std::string CompilerText() {
    return TemplateArguments(__PRETTY_FUNCTION__).at(0).second;
}

/// `type` with the 64-bit integers named as the standard names them, which reads the same on every platform.
std::string PortableText(const std::string& type) {
    static const std::pair<std::string, std::string> NAMES[] = {
        {CompilerText<std::uint64_t>(), "std::uint64_t"},
        {CompilerText<std::int64_t>(), "std::int64_t"},
    };
    std::string portable = type;
    for (const auto& [compilerText, name] : NAMES)
        portable = ReplaceWord(portable, compilerText, name);
    return portable;
}

/// How overloads are numbered: by their parameter lists, which only a change of signature changes. The compiler's text
/// of a 64-bit integer is "long int" or "long long int" by platform, and either sorts between "int" and "short int", so
/// the numbers are the same on each.
auto OverloadOrder(const HookSite* site) {
    const std::vector<std::string> types = site->ParameterTypes();
    return std::pair(types.size(), types);
}

/// Where to look next for a method that a class inherits; empty at the root.
std::string BaseName(const std::string& className) {
    const Type* type = Type::Find(className);
    return type && type->Base() ? type->Base()->Name() : "";
}

} // namespace

bool HookSite::Register(Info info) {
    m_Info = info;
    AllSites().push_back(this);
    return true;
}

const std::vector<HookSite*>& HookSite::All() {
    return AllSites();
}

std::vector<HookSite*> HookSite::Overloads(const std::string& className, const std::string& method) {
    std::vector<HookSite*> sites;
    for (std::string owner = className; sites.empty() && !owner.empty(); owner = BaseName(owner))
        for (HookSite* site : AllSites())
            if (site->m_Info.method == method && FullName(*site->m_Info.owner) == owner)
                sites.push_back(site);
    std::ranges::sort(sites, {}, OverloadOrder);
    return sites;
}

std::string HookSite::FunctionName() const {
    const std::string_view function = EnclosingFunction(m_Info.function);
    return std::string(function.substr(0, function.find('(')));
}

std::vector<std::string> HookSite::ParameterTypes() const {
    const std::string_view function = EnclosingFunction(m_Info.function);
    const std::string_view list = function.substr(function.find('(') + 1, function.size() - function.find('(') - 2);
    std::vector<std::string> types;
    for (int depth = 0; const char c : list) {
        if (types.empty() || (depth == 0 && c == ','))
            types.emplace_back();
        depth += c == '(' || c == '<' ? 1 : c == ')' || c == '>' ? -1 : 0;
        if (depth > 0 || c != ',')
            types.back() += c;
    }
    // Each instance of a template is an overload of its own, told apart by its arguments.
    const auto arguments = TemplateArguments(m_Info.function);
    for (std::string& type : types) {
        type = std::string(Trim(type));
        for (const auto& [name, value] : arguments)
            type = ReplaceWord(type, name, value);
    }
    std::erase(types, "");
    return types;
}

std::string HookSite::Parameters() const {
    const std::vector<std::string> types = ParameterTypes();
    std::vector<std::string> names = Split(m_Info.parameters, ',');
    std::erase(names, "");
    if (names.size() == types.size() + 1) // A routine's hook lists its object first.
        names.erase(names.begin());
    std::vector<std::string> parameters;
    for (const std::string& type : types)
        parameters.push_back(PortableText(type));
    for (std::size_t i = 0; i < parameters.size() && names.size() == types.size(); ++i)
        parameters[i] += " " + std::string(Trim(names[i]));
    return fmt::format("{}", fmt::join(parameters, ", "));
}

bool HookSite::InterceptsArmed() {
    return MainThread::IsCurrent() && !std::exchange(m_LetsThrough, false) && !(*m_Patch)->isRunning;
}

void HookSite::Call(lua_State* L, Patch& patch, int argumentCount) {
    const RaisedFlag running(patch.isRunning);
    LuaState::Call(L, argumentCount, 1);
    patch.result = LuaRef(L, -1);
}

void HookSite::ThrowBadResult(std::string_view why) const {
    throw ScriptError("the result of the hot fix for {}.{} is of no use: {}", FullName(*m_Info.owner), m_Info.method,
                      why);
}

void HotFix::Set(const std::string& className, const std::string& method, int flag,
                 const std::optional<LuaFunction>& function) {
    constexpr Flag FLAGS[] = {OFF, AFTER, BEFORE, INSTEAD, AFTER_BASE, BEFORE_BASE};
    if (std::ranges::find(FLAGS, flag) == std::end(FLAGS))
        throw ArgumentError("the flag {} is none of 0 (off), 1 (after), 2 (before), 4 (instead), 8 and 16 (instead of "
                            "an overriding method, after or before its base)",
                            flag);
    if (flag != OFF && !function)
        throw ArgumentError("the flag {} needs a function", flag);

    const std::vector<std::string> pieces = Split(method, '#');
    std::vector<HookSite*> sites = HookSite::Overloads(className, pieces[0]);
    if (sites.empty())
        throw ArgumentError("there is no class '{}' with a method '{}' that can be patched", className, pieces[0]);

    if (pieces.size() > 1) {
        const int number = ParseInteger<int>(pieces[1]).value_or(0);
        if (number < 1 || number > std::ssize(sites)) {
            std::string known;
            for (int i = 0; const HookSite* site : sites)
                known += fmt::format(" #{}({})", ++i, site->Parameters());
            throw ArgumentError("{} has no overload '{}'; it has{}", className, method, known);
        }
        sites = {sites[number - 1]};
    }

    const auto patch =
        flag != OFF ? std::make_shared<HookSite::Patch>(HookSite::Patch{static_cast<Flag>(flag), *function}) : nullptr;
    for (HookSite* site : sites) {
        if (!site->m_Patch)
            site->m_Patch = new std::shared_ptr<HookSite::Patch>();
        *site->m_Patch = patch;
        site->m_Armed.store(patch != nullptr, std::memory_order_relaxed);
    }
}

QX_CLASS(HotFix, "HotFix") {
    c.Static<&HotFix::Set>("Set");
}

} // namespace qx
