#pragma once

namespace Engine {

/// Opens /dev/null onto standard input, output or error where the game was started with one of them closed, as a
/// desktop may start it. Left free, the number would go to the next file or socket that the game opens, such as the
/// display's connection, and whatever is written to standard error would then spoil that. Call it before anything else
/// opens a file.
void OpenMissingStandardStreams();

} // namespace Engine
