#pragma once

namespace qx {

class PluginsOther {
public:
    static void Init() {}
};

} // namespace qx
