#pragma once

#include "chat/library/IChatSystem.h"
#include "engine/core/Sole.h"

#include <atomic>

namespace qx {

class Client;

/// Owns the one connection client of the process.
class ChatSystem final : public IChatSystem {
public:
    static IChatSystem& Instance();

    std::shared_ptr<IClient> Client() const override;
    void SetDebug(bool enable) override { mEnableLog = enable; }
    bool IsDebug() const override { return mEnableLog; }
    void Tick() override;
    std::shared_ptr<IClient> CreateClient(const std::string& ip, int port, ConnectDelegate conntetDelegate,
                                          ConnectLostDelegate connectLostDelegate,
                                          std::shared_ptr<Web_MessageHandler> handler) override;
    void DeleteClient() override;

private:
    std::shared_ptr<qx::Client> mClient;
    std::atomic<bool> mEnableLog = true;

    /// The network thread reads the log switch for as long as it runs.
    static inline Sole<ChatSystem> s_Instance;
};

} // namespace qx
