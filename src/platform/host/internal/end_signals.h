#pragma once

#include <string_view>

namespace homeroom::host::end_signals {

/// The process's end signals: SIGINT, SIGTERM and SIGHUP. Before the game plays, nothing of the player's is in memory,
/// and the start may be waiting for a data folder that does not answer: one ends the process at once, saying so on the
/// terminal, with the signal's status, but for a window of the start on the screen, which goes first. Once the game
/// plays, the handler can do no more than say so.

/// Catches them, and answers a descriptor that becomes readable when one comes once the game plays: an eventfd that
/// `makeEvent` makes (`eventfd` itself, but for tests), else a pipe; where neither can be made, which it says on the
/// terminal at once, -1, and an end signal in play then ends the process as one before play does, saying so. The
/// handler keeps `errno` as the call that the signal came in left it. What an end before play says names the folder of
/// the process's first call, which also makes the descriptor.
int Catch(std::string_view folder = {}, int (*makeEvent)() = nullptr);
/// The game plays from now on.
void BeginPlay();
/// A window of the start is on the screen, or has gone. Meanwhile an end signal before play leaves the end to the one
/// who shows it, which takes it off first: where the kernel holds a thread inside a call of a folder that has gone
/// away, the process, and its connection to the display, outlive its end until the call comes back.
void SetWindowShown(bool isShown);
/// Ends the process with the signal's status if one has come before play. For the one who shows a window, once it
/// is gone.
void EndIfReceived();
/// Whether one has come before play, which waits for `EndIfReceived`.
bool IsReceived();

}  // namespace homeroom::host::end_signals
