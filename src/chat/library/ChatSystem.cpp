/*
 * Holds the current chat client and guards its life: creating one also starts its connection, and
 * deleting it closes that connection.
 */
#include "chat/library/ChatSystem.h"

#include "chat/library/LogModule.h"
#include "chat/library/client/Client.h"
#include "engine/core/FixedText.h"

namespace qx {

IChatSystem& ChatSystem::Instance() {
    return s_Instance.Get();
}

std::shared_ptr<IClient> ChatSystem::Client() const {
    return mClient;
}

void ChatSystem::Tick() {
    if (!mClient)
        throw Error("cannot tick the chat: there is no client");
    mClient->Tick();
}

std::shared_ptr<IClient> ChatSystem::CreateClient(const std::string& ip, int port, ConnectDelegate conntetDelegate,
                                                  ConnectLostDelegate connectLostDelegate,
                                                  std::shared_ptr<Web_MessageHandler> handler) {
    // A client that is reporting its loss no longer counts, so its loss callback can already
    // create a successor.
    if (mClient && !mClient->IsLost()) {
        LogModule::ErrorLog(FixedText("Create chat client repeatedly"));
        return nullptr;
    }
    const auto client = std::make_shared<qx::Client>();
    client->Init(ip, port, std::move(conntetDelegate), std::move(connectLostDelegate), std::move(handler));
    client->Connect();
    // Stored last, so that an error from Init or Connect leaves the member as it was.
    return mClient = client;
}

void ChatSystem::DeleteClient() {
    if (!mClient)
        throw Error("cannot delete the chat client: there is none");
    // The member is emptied before Close runs, while the returned pointer keeps the client alive
    // until Close is done.
    std::exchange(mClient, nullptr)->Close();
}

} // namespace qx
