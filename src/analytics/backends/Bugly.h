#pragma once

#include "analytics/AnalyticsBackEnd.h"

namespace qx {

/// Crash reports.
class Bugly final : public AnalyticsBackEnd {
public:
    static Bugly& instance() { return Single<Bugly>(); }

    void InitPre() override;
    void SetUserId(const std::string& userId) override;
};

} // namespace qx
