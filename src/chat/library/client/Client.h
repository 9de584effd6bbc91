#pragma once

#include "chat/library/client/IClient.h"
#include "chat/library/net/Web_PacketManager_Client.h"
#include "engine/net/WebSocketClient.h"

#include <atomic>
#include <deque>
#include <mutex>

namespace qx {

enum class ConnectStatus { INVALID, CONNECTING, CONNECTED, DISCONNECTED };

/// The chat connection over a secure WebSocket. It must live in a std::shared_ptr.
class Client final : public IClient, public std::enable_shared_from_this<Client> {
public:
    void Init(const std::string& ip, int port, ConnectDelegate conntetDelegate, ConnectLostDelegate connectLostDelegate,
              std::shared_ptr<Web_MessageHandler> handler) override;
    void Connect() override;
    void Tick() override;
    void Close() override;
    void SendPacket(const Web_CT_Msg& msg) override;
    void SendEmptyPacket() override { SendMsg(""); }

    ConnectStatus GetConnectStautus() const { return m_Inbox->m_connectStatus; }

    /// True from the loss callback on: the client is about to be deleted, and another may take its place.
    bool IsLost() const { return m_IsLost; }

private:
    /// All that the network thread touches. The socket's listeners share it, since they may outlive the client.
    struct Inbox {
        void OnOpen();
        void OnMessage(WebSocketMessage& message);
        void OnError(const WebSocketError& error);
        void OnClose(const WebSocketClosure& closure);

        // The status is stored before a flag goes up, and read after the flag.
        std::atomic<ConnectStatus> m_connectStatus = ConnectStatus::INVALID;
        std::atomic<bool> m_bConnectFinish = false, m_bConnectLostFinish = false;

        std::mutex m_Lock;
        std::vector<std::string> mPacketQueue;
    };

    void ReportLoss();
    void DispatchReceived();
    void SendMsg(std::string text);

    // Shared by all clients, and replaced by every Init.
    static inline ConnectDelegate m_delConnect;
    static inline ConnectLostDelegate m_delConnectLost;

    WebSocketAddress m_Address;
    std::optional<WebSocketClient> ws; ///< From Connect until Close.
    std::shared_ptr<Inbox> m_Inbox = std::make_shared<Inbox>();
    std::deque<std::string> m_Undispatched; ///< Taken from the inbox, so that no handler runs under its lock.
    const std::string m_strConnectResult;
    bool m_IsLost = false;
    Web_PacketManager_Client m_Web_PacketManager_Client;
    std::shared_ptr<Web_MessageHandler> m_MesssageHandler;
};

} // namespace qx
