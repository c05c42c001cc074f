#pragma once

/// The signals by which a desktop, a terminal or a supervisor asks a program to end: SIGINT, SIGTERM, SIGHUP (the
/// terminal that started the game was closed), SIGUSR1, SIGUSR2 and SIGALRM. Each ends the game as closing its window
/// does, through the quit and the save, instead of on the spot. A broken pipe never ends it either
/// (`PassOverRefusedWrites`).
namespace Engine::QuitSignals {

/// From now on, on whichever thread they arrive.
void Catch();
/// From now on each of them ends the process at once, with a failure: for a game that has nothing left to save, as one
/// that shows why it refuses to start, which must not outlive a logout.
void EndAtOnce();
/// Whether one has come since Catch.
bool Came();

} // namespace Engine::QuitSignals
