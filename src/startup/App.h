#pragma once

namespace qx {

/// The build's and the content's versions, read from the two configuration files at the first use and never again.
class App {
public:
    static int appVersion();
    static bool isDebug();
    static int resVersion();

private:
    static void Init();

    static inline int s_AppVersion = 0;
    static inline bool s_IsDebug = false;
    static inline int s_ResVersion = 0;
    static inline bool s_IsInit = false;
};

} // namespace qx
