#pragma once

#include <string>
#include <vector>

struct lua_State;

namespace qx {

/// A text with the scripts' call stack at the moment it was made.
class AnalyzeToLuaData {
public:
    AnalyzeToLuaData(std::string content, lua_State* L);

    /// The path from "Lua/Game/" on, else from the base scripts' folder on, else as it is.
    static std::string InterceptFileName(std::string_view filename);

    std::string Content;
    std::string Detail;                 ///< Content, then a line for each level.
    std::vector<std::string> StackPath; ///< Detail, cut at its line feeds.

private:
    void SetDetail(lua_State* L);
};

/// The records of one slot of the ring.
struct AnalyzeToLuaDataDic {
    void Add(const AnalyzeToLuaData& data);

    std::vector<AnalyzeToLuaData> Data;
};

} // namespace qx
