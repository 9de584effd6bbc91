#pragma once

#include <map>
#include <string>

namespace qx {

struct PlayerPath {
    int Type; ///< 1 infantry, 2 cavalry, 3 archers, or 4.
    int Age;  ///< 1 to 5.
    std::string Civi;
    std::string Path; ///< The picture's name, such as "pic_20106_3".
};

/// Names the troop picture of every troop type, age and civilisation.
class PlayerPathConfig {
public:
    /// The row of a key such as "2_3_Egypt"; null when there is none.
    static const PlayerPath* GetPlayerPath(const std::string& type);

private:
    static void Init();

    static inline std::map<std::string, PlayerPath> s_ConfigMap;
};

} // namespace qx
