/*
 * Keeps the input state twice: the setters write to `s_Next`, the queries read `s_Current`, and
 * BeginFrame copies the one over the other, so that answers stay the same all through a frame.
 * Nothing here locks, so feeding, asking and BeginFrame must not overlap.
 */
#include "engine/core/Input.h"

#include "engine/core/Error.h"

#include <set>

namespace qx {
namespace {

struct State {
    std::set<std::string> held, wentDown, wentUp;
    Vector2 mouse, drag;
};

State s_Current, s_Next;

} // namespace

bool Input::IsHeld(const std::string& key) {
    return s_Current.held.contains(key);
}

bool Input::WentDown(const std::string& key) {
    return s_Current.wentDown.contains(key);
}

bool Input::WentUp(const std::string& key) {
    return s_Current.wentUp.contains(key);
}

Vector2 Input::MousePosition() {
    return s_Current.mouse;
}

std::optional<Touch> Input::FirstTouch() {
    // The release is asked first: a press and a release between two frames set both edges, and
    // read as Ended alone.
    if (WentUp(MOUSE))
        return Touch{Touch::Phase::Ended, s_Current.drag};
    if (WentDown(MOUSE))
        return Touch{Touch::Phase::Began, {}};
    if (IsHeld(MOUSE))
        return Touch{s_Current.drag != Vector2(0) ? Touch::Phase::Moved : Touch::Phase::Stationary, s_Current.drag};
    return std::nullopt;
}

float Input::Axis(const std::string& name) {
    if (name != "Horizontal")
        throw ArgumentError("there is no input axis '{}'", name);
    return (IsHeld("Right") || IsHeld("D") ? 1.f : 0.f) - (IsHeld("Left") || IsHeld("A") ? 1.f : 0.f);
}

void Input::SetKey(const std::string& key, bool held) {
    // Only a change makes an edge: a repeated press inserts nothing and leaves `wentDown` as it
    // was.
    if (held && s_Next.held.insert(key).second)
        s_Next.wentDown.insert(key);
    else if (!held && s_Next.held.erase(key) > 0)
        s_Next.wentUp.insert(key);
}

void Input::SetMousePosition(Vector2 position) {
    s_Next.mouse = position;
}

void Input::BeginFrame() {
    // Must come before the copy, while `s_Current` still has the last frame's mouse: from x 10 to
    // 14 is a drag of 4.
    s_Next.drag = s_Next.mouse - s_Current.mouse;
    s_Current = s_Next;
    s_Next.wentDown.clear();
    s_Next.wentUp.clear();
}

} // namespace qx
