// The registry entries of engine/core, which stands before the bindings and so cannot hold its own.

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/script/Registry.h"

namespace qx {

/// The table `Engine`.
struct EngineTable {};

QX_CLASS(EngineTable, "Engine") {
    // Without a status, the choice of exit code is left to Application::Quit.
    c.Static("Quit", [](std::optional<int> status) { status ? Application::Quit(*status) : Application::Quit(); });
    // Takes a pointer so that a null object can answer false.
    c.Static("IsAlive", [](Object* object) { return object != nullptr; });
    // A null object is ignored. The optional is tested for presence, not value, so a delay of 0
    // still goes through DestroyAfter.
    c.Static("Destroy", [](EngineObject* object, std::optional<float> seconds) {
        if (object)
            seconds ? object->DestroyAfter(*seconds) : object->Destroy();
    });
    c.Static("DestroyNow", [](EngineObject* object) {
        if (object)
            object->DestroyNow();
    });
    c.Property<&Application::Platform>("platform");
    c.Property<&Application::DataFolder>("dataFolder");
}

// Registered without members of its own. Scripts know the native Object as PlainObject, because
// the name Engine.Object belongs to EngineObject below.
QX_CLASS(Object, "Engine.PlainObject") {}

QX_CLASS(EngineObject, "Engine.Object", Object) {
    c.Property<&EngineObject::Name, &EngineObject::SetName>("name");
}

QX_ENUM(RuntimePlatform, "Engine.RuntimePlatform") {
    e.Publish();
    e.Add("Editor", RuntimePlatform::Editor);
    e.Add("OSXPlayer", RuntimePlatform::OSXPlayer);
    e.Add("WindowsPlayer", RuntimePlatform::WindowsPlayer);
    e.Add("IPhonePlayer", RuntimePlatform::IPhonePlayer);
    e.Add("Android", RuntimePlatform::Android);
}

// A property given only a getter is read-only: SetMember finds no setter and raises an error. Here
// scripts can assign timeScale and frameRate alone.
QX_CLASS(Time, "Engine.Time") {
    c.Property<&Time::Now>("time");
    c.Property<&Time::UnscaledNow>("unscaledTime");
    c.Property<&Time::Delta>("deltaTime");
    c.Property<&Time::FrameCount>("frameCount");
    c.Property<&Time::Scale, &Time::SetScale>("timeScale");
    c.Property<&Time::FrameRate, &Time::SetFrameRate>("frameRate");
}

// The three queries are functions because they are called, while mousePosition is read like a
// field and cannot be assigned.
QX_CLASS(Input, "Engine.Input") {
    c.Static<&Input::IsHeld>("IsHeld");
    c.Static<&Input::WentDown>("WentDown");
    c.Static<&Input::WentUp>("WentUp");
    c.Property<&Input::MousePosition>("mousePosition");
}

} // namespace qx
