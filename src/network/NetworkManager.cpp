/*
 * Owns the channels in a single vector and passes each update on to them. Lookups search that
 * vector by the channel's own name, and creating and deleting by name are built on the same
 * search. Deleting closes a channel before letting go of it, and Shutdown does so for all of them.
 * Ownership is shared, so a channel that a script still holds lives on after its deletion, but
 * closed.
 */
#include "engine/core/FixedText.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "framework/FrameworkException.h"
#include "framework/FrameworkManager.h"
#include "network/INetworkManager.h"
#include "network/NetworkChannel.h"

#include <algorithm>

namespace qx {

class NetworkManager final : public FrameworkManager, public INetworkManager {
public:
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

    int Count() const override {
        QX_HOOK(NetworkManager, Count);
        return static_cast<int>(m_Channels.size());
    }
    bool HasChannel(const std::string& name) override;
    Channel GetChannel(const std::string& name) override;
    std::vector<Channel> GetAllChannel() override;
    Channel CreateChannel(const std::string& name) override;
    bool DeleteChannel(const std::string& name) override;
    void DeleteAllChannel() override;

private:
    // Holds no null and no name twice, because CreateChannel is the only place that adds to it and
    // refuses a taken name.
    std::vector<Channel> m_Channels;
};

void NetworkManager::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    QX_HOOK(NetworkManager, OnUpdate, elapseSeconds, realElapseSeconds);
    // Runs over a copy, so that an update may create or delete channels. One deleted meanwhile is
    // still updated this time, and a new one waits for the next.
    for (const Channel& channel : std::vector(m_Channels))
        channel->Update(elapseSeconds, realElapseSeconds);
}

void NetworkManager::Shutdown() {
    QX_HOOK(NetworkManager, Shutdown);
    DeleteAllChannel();
}

bool NetworkManager::HasChannel(const std::string& name) {
    QX_HOOK(NetworkManager, HasChannel, name);
    return GetChannel(name) != nullptr;
}

NetworkManager::Channel NetworkManager::GetChannel(const std::string& name) {
    QX_HOOK(NetworkManager, GetChannel, name);
    // The projection calls Name through each shared pointer, so the elements must not be null.
    const auto found = std::ranges::find(m_Channels, name, &INetworkChannel::Name);
    return found == m_Channels.end() ? nullptr : *found;
}

std::vector<NetworkManager::Channel> NetworkManager::GetAllChannel() {
    QX_HOOK(NetworkManager, GetAllChannel);
    // The list is a copy, which the caller may change freely; the channels in it are the manager's
    // own.
    return m_Channels;
}

NetworkManager::Channel NetworkManager::CreateChannel(const std::string& name) {
    QX_HOOK(NetworkManager, CreateChannel, name);
    if (HasChannel(name))
        throw FrameworkException(FixedText("Socket channel :{0} is already."), name);
    return m_Channels.emplace_back(std::make_shared<NetworkChannel>(name));
}

bool NetworkManager::DeleteChannel(const std::string& name) {
    QX_HOOK(NetworkManager, DeleteChannel, name);
    const Channel channel = GetChannel(name);
    if (channel)
        channel->Close();
    // For an unknown name the pointer is null, which matches no element, so the result is false.
    return std::erase(m_Channels, channel) > 0;
}

void NetworkManager::DeleteAllChannel() {
    QX_HOOK(NetworkManager, DeleteAllChannel);
    // The member is emptied before the first Close, so a channel created or deleted during the
    // loop cannot disturb it, and a new one stays in the manager.
    for (const Channel& channel : std::exchange(m_Channels, {}))
        channel->Close();
}

// What scripts see of the channels by name.
QX_CLASS(INetworkManager, "qx.INetworkManager") {
    c.Interface();
    c.Property<&INetworkManager::Count>("Count");
    c.Method<&INetworkManager::HasChannel>("HasChannel");
    c.Method<&INetworkManager::GetChannel>("GetChannel");
    c.Method<&INetworkManager::GetAllChannel>("GetAllChannel");
    c.Method<&INetworkManager::CreateChannel>("CreateChannel");
    c.Method<&INetworkManager::DeleteChannel>("DeleteChannel");
    c.Method<&INetworkManager::DeleteAllChannel>("DeleteAllChannel");
}

QX_CLASS(NetworkManager, "qx.NetworkManager", FrameworkManager) {
    c.Implements<INetworkManager>();
    c.New<>();
}

} // namespace qx
