#pragma once

#include "analytics/AnalyticsBackEnd.h"

namespace qx {

/// Customer support. It is a back-end of the analytics facade in order to learn who the player is.
class AIHelpTools final : public AnalyticsBackEnd {
public:
    static AIHelpTools& instance() { return s_Instance.Get(); }

    void Init() override;

    /// The SDK's message that it is ready; only the first counts.
    void OnInitialization(const std::string& str);

    /// Kept until the SDK is ready.
    void SetUserId(const std::string& userId) override;
    void SetUserName(const std::string& name) override;
    void SetServerId(const std::string& serverId) override;

    void SetSDKLanguage(const std::string& language);

    /// The support screens do nothing until the SDK is ready. A `configJson` that is no JSON object is left out, and
    /// `tabIndex` with it.
    void ShowElva(const std::string& playerName, const std::string& playerUid, const std::string& serverId,
                  const std::string& showConversationFlag, const std::string& configJson);
    void ShowElvaOP(const std::string& playerName, const std::string& playerUid, const std::string& serverId,
                    const std::string& showConversationFlag, const std::string& configJson, int tabIndex);
    void ShowConversation(const std::string& uid, const std::string& serverId, const std::string& configJson);
    void ShowFAQs(const std::string& configJson);
    void ShowSingleFAQ(const std::string& faqId, const std::string& configJson);
    void ShowFAQSection(const std::string& faqId, const std::string& configJson);

private:
    bool IsReady() const;

    bool _inited = false;
    std::string _userId, _userName, _serverId;

    static inline Sole<AIHelpTools> s_Instance;
};

} // namespace qx
