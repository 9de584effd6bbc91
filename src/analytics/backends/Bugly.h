/*
 * Declares the back-end that starts the crash reporter and gives it the user id, through one
 * shared instance.
 */
#pragma once

#include "analytics/AnalyticsBackEnd.h"

namespace qx {

/// Crash reports.
class Bugly final : public AnalyticsBackEnd {
public:
    static Bugly& instance() { return s_Instance.Get(); }

    void InitPre() override;
    void SetUserId(const std::string& userId) override;

private:
    static inline Sole<Bugly> s_Instance;
};

} // namespace qx
