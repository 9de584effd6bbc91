#pragma once

namespace qx {

/// Holds a flag up for its lifetime.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : m_Flag(flag) { m_Flag = true; }
    RaisedFlag(const RaisedFlag&) = delete;
    ~RaisedFlag() { m_Flag = false; }

private:
    bool& m_Flag;
};

} // namespace qx
