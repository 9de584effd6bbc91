#pragma once

#include "framework/pool/IRef.h"

namespace qx {

/// The common part of every task of a TaskPool.
class TaskBase : public IRef {
public:
    static constexpr int DEFAULT_PRIORITY = 0;

    void Clear() override;

    int SerialId = 0;                ///< The caller's; nobody checks that it is unique.
    int Priority = DEFAULT_PRIORITY; ///< Higher is served earlier.
    bool IsDone = false;             ///< The pool polls it and never sets it.

protected:
    TaskBase() = default;

    void Init(int id, int priority);
};

} // namespace qx
