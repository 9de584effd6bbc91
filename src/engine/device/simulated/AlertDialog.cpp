/*
 * Shows the dialog to the simulated user and calls back on the answer, whatever it holds.
 */
#include "engine/device/AlertDialog.h"

#include "engine/device/simulated/SimulatedUser.h"

namespace qx {

void AlertDialog::Show(const std::function<void()>& onPressed) const {
    SimulatedUser::Ask("dialog", "show", {title, message, button}, [onPressed](const Value&) { onPressed(); });
}

} // namespace qx
