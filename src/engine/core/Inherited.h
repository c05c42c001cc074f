#pragma once

/// What a process is handed by whoever started it, and what of that the game sets right before it does anything else.
/// A launcher, a shell script or a supervisor may leave signals blocked or ignored, and relative base folders in the
/// environment; the game, and every library that it loads, would otherwise act on them.
namespace Engine::Inherited {

/// Lets every signal through, and gives SIGCHLD its default action. A quit signal that came blocked would never end the
/// game, and with SIGCHLD ignored the kernel reaps the game's children itself, so that the game could not learn how its
/// check of the content ended. Call it before the process has a second thread, which would inherit the mask.
void TakeBackSignals();

/// Removes from the environment each base folder variable (XDG_DATA_HOME, XDG_CACHE_HOME and the like) that is
/// relative, and the relative entries of the lists of folders, as the base directory rules say that such a value is to
/// be ignored: the libraries that read them, such as the graphics driver for its cache, would otherwise write into
/// whatever folder the game was started from. Call it before anything reads the environment.
void DropRelativeBaseFolders();

} // namespace Engine::Inherited
