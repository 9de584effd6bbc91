/*
 * Draws buttons that pick a type, an age and a civilisation, and joins them into a picture key for
 * the squad. The choices are kept in the panel's fields between frames, and nothing reaches the
 * squad until "go" is pressed.
 */
#include "parkour/view/ParkourDebugPanel.h"

#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "engine/ui/Gui.h"
#include "parkour/ParkourScene.h"
#include "parkour/squad/ParkourPlayerController.h"

namespace qx {
namespace {

constexpr float BUTTON_HEIGHT = 60, GAP = 20;

using Texts = std::initializer_list<const char*>;

/// A row of buttons, each of which puts its value into `choice`.
void Choose(const char* what, std::string& choice, float y, float width, Texts values, Texts labels = {}) {
    float x = 0;
    // With a width of 280 the buttons start at x = 0, 300 and 600. Labels, when given, must be as
    // many as the values, since both are read by the same index.
    for (std::size_t i = 0; i < values.size(); ++i, x += width + GAP)
        if (Gui::Button({x, y, width, BUTTON_HEIGHT}, (std::empty(labels) ? values : labels).begin()[i])) {
            choice = values.begin()[i];
            Console::Info("{} = {}", what, choice);
        }
}

} // namespace

void ParkourDebugPanel::OnGui() {
    QX_HOOK(ParkourDebugPanel, OnGui);
    Gui::s_ButtonFontSize = 50;
    Choose("type", type, 40, 280, {"1", "2", "3"}, {"步", "骑", "弓"});
    Choose("age", age, 110, 180, {"1", "2", "3", "4", "5"});
    Choose("civi", civi, 180, 280, {"Europe", "Asia", "Egypt", "Babylon"});
    // The choices 2, 3 and Egypt give "2_3_Egypt". The squad is respawned and set running at once.
    if (Gui::Button({0, 260, 400, BUTTON_HEIGHT}, "go"))
        parkour::Current<ParkourPlayerController>().SetPlayerPath(fmt::format("{}_{}_{}", type, age, civi));
    // Only halts the run; the squad stays where it is.
    if (Gui::Button({0, 330, 400, BUTTON_HEIGHT}, "stop"))
        parkour::Current<ParkourPlayerController>().SetIsMove(false);
}

QX_CLASS(ParkourDebugPanel, "qx.ParkourDebugPanel", Component) {
    c.Stored<&ParkourDebugPanel::type>("type");
    c.Stored<&ParkourDebugPanel::age>("age");
    c.Stored<&ParkourDebugPanel::civi>("civi");
}

} // namespace qx
