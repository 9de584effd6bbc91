#pragma once

#include "framework/SingletonSceneComponent.h"

namespace qx {

/// Applies the frame settings, drives the manager registry, and shuts it down when it is destroyed. It also hosts the
/// resource loader's routines.
class FrameworkEntry final : public SingletonGlobalComponent<FrameworkEntry> {
public:
    int FrameRate() const { return m_FrameRate; }
    void SetFrameRate(int frameRate);

    /// The setting, which SetGameSpeed leaves alone.
    float GameSpeed() const { return m_GameSpeed; }
    void SetGameSpeed(float gameSpeed);

    bool EditorResMode() const { return m_EditorResMode; }

    bool NeverSleep() const { return m_NeverSleep; }
    void SetNeverSleep(bool neverSleep);

private:
    friend struct Description<FrameworkEntry>;

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    int m_FrameRate = 30;
    float m_GameSpeed = 1;
    bool m_EditorResMode = true;
    bool m_NeverSleep = true;
};

} // namespace qx
