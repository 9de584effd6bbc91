#include "engine/core/Input.h"

#include <set>

namespace qx {
namespace {

struct State {
    std::set<std::string> held, wentDown, wentUp;
    Vector2 mouse;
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

void Input::SetKey(const std::string& key, bool held) {
    if (held && s_Next.held.insert(key).second)
        s_Next.wentDown.insert(key);
    else if (!held && s_Next.held.erase(key) > 0)
        s_Next.wentUp.insert(key);
}

void Input::SetMousePosition(Vector2 position) {
    s_Next.mouse = position;
}

void Input::BeginFrame() {
    s_Current = s_Next;
    s_Next.wentDown.clear();
    s_Next.wentUp.clear();
}

} // namespace qx
