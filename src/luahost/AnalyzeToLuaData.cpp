/*
 * Captures a text together with the Lua call stack at construction. SetDetail walks the stack once
 * and stores the result as one string and as separate lines, so the object needs no Lua state
 * afterwards.
 */
#include "luahost/AnalyzeToLuaData.h"

#include "engine/core/Strings.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

namespace qx {

AnalyzeToLuaData::AnalyzeToLuaData(std::string content, lua_State* L) : Content(std::move(content)) {
    SetDetail(L);
}

void AnalyzeToLuaData::SetDetail(lua_State* L) {
    QX_HOOK(AnalyzeToLuaData, SetDetail, L);
    Detail = Content + '\n';
    lua_Debug call{};
    // Level 0 is the function now running, so the walk starts at its caller. lua_getstack gives 0
    // past the last level, which ends it.
    for (int level = 1; lua_getstack(L, level, &call) && lua_getinfo(L, "Sl", &call); ++level) {
        // A C function has no current line, which Lua reports as -1. It ends the walk, except at
        // level 1.
        if (level > 1 && call.currentline <= 0)
            break;
        // Lua marks a source that is a file name with a leading "@".
        const std::string_view name = call.source[0] == '@' ? call.source + 1 : call.short_src;
        if (!name.empty())
            Detail += fmt::format("[{}{}:{}]:\n", name, name.find('.') == name.npos ? ".lua" : "", call.currentline);
    }
    StackPath = Split(Detail, '\n');
}

std::string AnalyzeToLuaData::InterceptFileName(std::string_view filename) {
    QX_HOOK_STATIC(AnalyzeToLuaData, InterceptFileName, filename);
    // The order of the list decides, not the position in the path.
    for (const std::string_view folder : {"Lua/Game/", "Runtime/"})
        if (const std::size_t start = filename.find(folder); start != filename.npos)
            return std::string(filename.substr(start));
    return std::string(filename);
}

void AnalyzeToLuaDataDic::Add(const AnalyzeToLuaData& data) {
    QX_HOOK(AnalyzeToLuaDataDic, Add, data);
    Data.push_back(data);
}

QX_CLASS(AnalyzeToLuaData, "AnalyzeToLuaData") {}
QX_CLASS(AnalyzeToLuaDataDic, "AnalyzeToLuaDataDic") {}

} // namespace qx
