#pragma once

#include <string>

namespace qx {

class Analytics {
public:
    static void InitPre() {}
    static void Init() {}
    static void InitLate() {}
    static void Event(const std::string&) {}
    static void OnPause(bool) {}
};

} // namespace qx
