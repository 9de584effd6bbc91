#pragma once

namespace qx {

/// Makes SIGINT and SIGTERM end the run in good order, after the frame. A script that does not come back (an endless
/// loop, say) is interrupted a second after the signal where it runs in the interpreter, and the game then quits in
/// order with status 128 + the signal's number. Compiled code sees no interruption: when the process has still not
/// ended three seconds after the signal, it ends there and then, with the same status and without saving. A second
/// signal ends it at once. Call it on the main thread.
void QuitOnSignals();

} // namespace qx
