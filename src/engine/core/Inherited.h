#pragma once

/// What a process is handed by whoever started it, and what of that the game sets right before it does anything else.
/// A launcher, a shell script or a supervisor may leave signals blocked or ignored; the game would otherwise act on
/// them.
namespace Engine::Inherited {

/// Lets every signal through, and gives SIGCHLD its default action. A quit signal that came blocked would never end the
/// game, and with SIGCHLD ignored the kernel reaps the game's children itself, so that the game could not learn how its
/// check of the content ended. Call it before the process has a second thread, which would inherit the mask.
void TakeBackSignals();

} // namespace Engine::Inherited
