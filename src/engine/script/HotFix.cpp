#include "engine/script/HotFix.h"

#include "engine/core/MainThread.h"
#include "engine/core/Strings.h"
#include "engine/script/Registry.h"

#include <algorithm>

namespace qx {
namespace {

std::vector<HookSite*>& AllSites() {
    static Immortal<std::vector<HookSite*>> sites;
    return *sites;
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
    if (flag < 0)
        throw ArgumentError("the flag {} is negative", flag);
    if (flag != 0 && !function)
        throw ArgumentError("the flag {} needs a function", flag);

    const std::vector<std::string> pieces = Split(method, '#');
    std::vector<HookSite*> sites;
    for (std::string owner = className; sites.empty() && !owner.empty(); owner = BaseName(owner))
        for (HookSite* site : AllSites())
            if (site->m_Info.method == pieces[0] && FullName(*site->m_Info.owner) == owner)
                sites.push_back(site);
    if (sites.empty())
        throw ArgumentError("there is no class '{}' with a method '{}' that can be patched", className, pieces[0]);

    if (pieces.size() > 1) {
        std::ranges::sort(sites, {}, [](const HookSite* site) { return site->m_Info.line; });
        const int number = ParseInteger<int>(pieces[1]).value_or(0);
        if (number < 1 || number > std::ssize(sites)) {
            std::string known;
            for (int i = 0; const HookSite* site : sites)
                known += fmt::format(" #{}({})", ++i, site->m_Info.parameters);
            throw ArgumentError("{} has no overload '{}'; it has{}", className, method, known);
        }
        sites = {sites[number - 1]};
    }

    const auto patch = flag != 0 ? std::make_shared<HookSite::Patch>(HookSite::Patch{flag, *function}) : nullptr;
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
