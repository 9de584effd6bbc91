#pragma once

namespace qx {

class ISoundManager {
public:
    virtual ~ISoundManager() = default;
};

} // namespace qx
