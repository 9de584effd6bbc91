/*
 * Sets out what a manager needs from a named connection: its name, a timed update and two ways to
 * end it.
 */
#pragma once

#include "engine/core/Object.h"

#include <string>

namespace qx {

class INetworkChannel {
public:
    virtual ~INetworkChannel() = default;

    virtual const std::string& Name() const = 0;
    virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
    virtual void Shutdown() = 0;
    virtual void Close() = 0;
};

class NetworkChannelBase : public Object, public INetworkChannel {};

} // namespace qx
