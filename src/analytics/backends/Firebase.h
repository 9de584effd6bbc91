#pragma once

#include "analytics/AnalyticsBackEnd.h"
#include "analytics/backends/WaitingEvents.h"
#include "engine/device/services/FirebaseSdk.h"

namespace qx {

/// Analytics and push messages. Until the SDK is available events wait and a user id is dropped; levels and purchases
/// always go out at once.
class Firebase final : public AnalyticsBackEnd {
public:
    using MessageListener = std::function<void(const std::shared_ptr<FirebaseMessage>& message)>;
    using TokenListener = std::function<void(const std::string& token)>;

    static Firebase& instance() { return s_Instance.Get(); }

    /// The first listener of each kind subscribes to the SDK.
    static const MessageListener& messageListener() { return m_MessageListener; }
    static void SetMessageListener(const MessageListener& listener);
    static const TokenListener& tokenListener() { return m_TokenListener; }
    static void SetTokenListener(const TokenListener& listener);

    void Init() override;
    void SetUserId(const std::string& userId) override;
    void Event(const std::string& eventName) override;
    void Event(const std::string& eventName, const EventData& data) override;
    void EventLevel(int level, const EventData& param) override;
    void EventPurchase(float amount, const std::string& currency, const EventData& param) override;

private:
    static void OnMessageReceived(const std::shared_ptr<FirebaseMessage>& message);
    static void OnTokenReceived(const std::string& token);
    void OnDependenciesChecked(const std::string& status);

    static inline MessageListener m_MessageListener;
    static inline TokenListener m_TokenListener;
    static inline bool m_MessageListenerInit = false, m_TokenListenerInit = false;

    FirebaseApp* m_FirebaseApp = nullptr;
    std::optional<AnalyticsClient> m_Firebase;
    WaitingEvents m_FirebaseEvents;

    static inline Sole<Firebase> s_Instance;
};

} // namespace qx
