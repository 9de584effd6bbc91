#pragma once

#include <string>

namespace qx {

class AIHelpTools {
public:
    static AIHelpTools& instance() {
        static AIHelpTools tools;
        return tools;
    }

    void OnInitialization(const std::string&) {}
};

} // namespace qx
