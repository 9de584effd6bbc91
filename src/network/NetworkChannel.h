#pragma once

#include "engine/net/SocketIoClient.h"
#include "engine/script/LuaRef.h"
#include "network/INetworkChannel.h"

namespace qx {

/// One Socket.IO connection to a game server. A request is the event "message"; replies and pushes are binary
/// attachments, which scripts get as byte strings.
class NetworkChannel final : public NetworkChannelBase {
public:
    explicit NetworkChannel(std::string name) : m_Name(std::move(name)) {}

    const std::string& Name() const override;

    /// Ends the previous connection; unless that was already down, it clears the callbacks as Close does.
    void Open(const std::string& url, const LuaFunction& onConnect);
    void Reopen(const LuaFunction& onConnect);

    /// While connecting or reconnecting the request waits; without a connection it is an error.
    void EmitMessage(const std::string& mq, const std::string& json, const LuaFunction& callBack);

    /// Forgets `_onConnect`, `onDisconnect`, `onReconnect` and `onReconnecting`.
    void Clear();
    void Close() override;
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

private:
    friend struct Description<NetworkChannel>;
    enum class State { Disconnect, Connecting, Reconnecting, Reconnect, Connect };
    using Event = SocketIoClient::Event;

    void Subscribe(SocketIoClient& socket);
    void CloseClient();

    void OnConnect(const Event& event);
    void OnDisconnect(const Event& event);
    void OnError(const Event& event);
    void OnReconnect(const Event& event);
    void OnReconnecting(const Event& event);
    void OnBinaryEvent(const Event& event);
    void OnReconnectAttempt(const Event& event);
    void OnReconnectFailed(const Event& event);

    std::shared_ptr<SocketIoClient> m_Socket;
    State m_State = State::Disconnect;
    std::string m_Url;
    LuaFunction _onConnect, onDisconnect, onReconnect, onReconnecting;
    LuaFunction onBinaryEvent, onReconnect_attempt, onReconnect_failed, onError;
    Value::List args{"", "", 0}; ///< The arguments of every request: the queue, the body and a zero.
    std::string m_Name;
};

} // namespace qx
