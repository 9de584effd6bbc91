#pragma once

namespace qx {

/// Makes SIGINT and SIGTERM end the run in good order, after the frame. A script that does not come back to the frame
/// loop (an endless loop, say) is interrupted a second after the signal where it runs in the interpreter, and the game
/// then quits in order with status 128 + the signal's number. Compiled code sees no interruption: when the loop has
/// still not ended three seconds after the signal, the process ends there and then, with the same status and without
/// saving. A second signal ends it at once. Call it on the main thread.
void QuitOnSignals();

/// The frame loop has ended: what a signal guards against, a script that does not come back to it, can no longer
/// happen. The quit that follows (OnApplicationQuit, the saves) runs whole, however long it takes, and ends as it would
/// have without the signal. A second signal still ends the process at once. Call it on the main thread.
void LetTheQuitRunWhole();

} // namespace qx
