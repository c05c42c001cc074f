#pragma once

namespace Engine {

/// Opens /dev/null onto standard input, output or error where the game was started with one of them closed, as a
/// desktop may start it. Left free, the number would go to the next file or socket that the game opens, such as the
/// display's connection, and whatever is written to standard error would then spoil that. Call it before anything else
/// opens a file.
void OpenMissingStandardStreams();

/// From now on a write that the other end or the system's limits refuse fails with an error, which the writer handles
/// (EPIPE for a pipe whose reader has gone, EFBIG beyond the limit on the size of a file), instead of ending the game
/// on the spot with what it had not saved yet. Call it first: the refusals at the start already write to standard
/// error.
void PassOverRefusedWrites();

} // namespace Engine
