/*
 * Ties the framework to the life of one component. OnCreate applies the settings and logs the
 * version, asset mode and platform, OnFrame drives FrameworkFactory once per call, and OnDestroy
 * shuts it down. The setters can also be called later to change a running game.
 */
#include "framework/FrameworkEntry.h"

#include "billing/ChannelService.h"
#include "engine/core/Application.h"
#include "engine/core/CompositeFormat.h"
#include "engine/core/Console.h"
#include "engine/core/FixedText.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "framework/FrameworkFactory.h"
#include "resources/ResConst.h"

namespace qx {

void FrameworkEntry::SetFrameRate(int frameRate) {
    QX_HOOK(FrameworkEntry, SetFrameRate, frameRate);
    // Kept in the field as well, so that it shows the rate last asked for.
    m_FrameRate = frameRate;
    Time::SetFrameRate(frameRate); // Below 1: the platform's default.
}

void FrameworkEntry::SetGameSpeed(float gameSpeed) {
    QX_HOOK(FrameworkEntry, SetGameSpeed, gameSpeed);
    Time::SetScale(gameSpeed);
}

void FrameworkEntry::SetNeverSleep(bool neverSleep) {
    QX_HOOK(FrameworkEntry, SetNeverSleep, neverSleep);
    Application::s_NeverSleep = m_NeverSleep = neverSleep;
}

void FrameworkEntry::OnCreate() {
    QX_HOOK(FrameworkEntry, OnCreate);
    SetFrameRate(m_FrameRate);
    SetGameSpeed(m_GameSpeed);
    SetNeverSleep(true);
    // Both must hold: outside the editor the flag is false whatever the component has stored, and
    // assets come from bundles.
    ResConst::IsEditorMode = EditorResMode() && Application::IsEditor();

    Console::Info(FixedText("<color=#00FF00FF>[Framework] Framework Version: {0}</color>"), FrameworkFactory::Version);
    Console::Info(FixedText("<color=#00FF00FF>[Framework] Asset Mode: {0}</color>"),
                  ResConst::IsEditorMode ? "EditorMode" : "AssetBundleMode");
    Console::Info(FixedText("<color=#00FF00FF>[Framework] PlatformType: {0}, ChannelType: {1}</color>"),
                  EnumName(Application::Platform()), EnumName(ChannelService::GetChannelType()));
}

void FrameworkEntry::OnFrame() {
    QX_HOOK(FrameworkEntry, OnFrame);
    // Scaled time goes first, then unscaled, which the game speed does not affect.
    FrameworkFactory::Update(Time::Delta(), Time::UnscaledDelta());
}

void FrameworkEntry::OnDestroy() {
    QX_HOOK(FrameworkEntry, OnDestroy);
    FrameworkFactory::Shutdown();
}

QX_CLASS(FrameworkEntry, "qx.FrameworkEntry", Component) {
    c.Stored<&FrameworkEntry::m_FrameRate>("m_FrameRate");
    c.Stored<&FrameworkEntry::m_GameSpeed>("m_GameSpeed");
    c.Stored<&FrameworkEntry::m_EditorResMode>("m_EditorResMode");
    c.Stored<&FrameworkEntry::m_NeverSleep>("m_NeverSleep");
}

} // namespace qx
