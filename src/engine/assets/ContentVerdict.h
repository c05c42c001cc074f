#pragma once

#include "engine/core/Problems.h"

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace Engine {

/// Whether the game may play its content: the very check that zandoro-check runs, so that the game refuses just what
/// the check refuses. A start loads only what its first screens need, and passes over most wrong names in silence, so
/// the check runs in full beside it, in a child process that the start does not wait for: from the first frame on,
/// so that it takes nothing from what the first frame needs. Nothing of the save is written until the verdict is in.
/// A content that passed is remembered in the user's cache, with the program that passed it, and is not checked again
/// until a file of either changes.
class ContentVerdict {
public:
    /// Readies the check of the content that these folders make; `registerTypes` makes the game's classes known to it.
    /// Call it before the process has a second thread, as the check runs in a copy of it.
    ContentVerdict(const std::vector<std::filesystem::path>& folders, void (*registerTypes)());
    ContentVerdict(const ContentVerdict&) = delete;
    ContentVerdict& operator=(const ContentVerdict&) = delete;
    /// Stops a check that is still running.
    ~ContentVerdict();

    /// Lets the check that was readied begin, if there is one.
    static void Begin();
    /// Waits for the verdict of that check, and throws a ContentError with all of its lines when it refuses the
    /// content.
    static void Await();
    /// Whether Await would answer at once: there is no check, or it has done its work.
    static bool Ready();
    /// How far the check has come, from 0 to 1, without waiting for it; 1 when there is none.
    static float Progress();

private:
    const Problems& Decide();
    /// Takes in what the check has said of its progress so far.
    void Listen();

    /// Where a pass of this content by this program is remembered; empty when there is no cache.
    std::filesystem::path passMark;
    pid_t child = 0;
    /// The child reads nothing from it, and begins when it is closed.
    int start = -1;
    int report = -1;
    /// One byte for each percent of the check done, and closed when its work is over.
    int progress = -1;
    int percentsDone = 0;
    bool worked = false;
    bool decided = false;
    Problems problems;
};

} // namespace Engine
