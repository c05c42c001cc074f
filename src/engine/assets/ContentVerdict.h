#pragma once

#include "engine/core/Problems.h"

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <sys/types.h>
#include <vector>

namespace Engine {

/// Whether the game may play its content: the very check that zandoro-check runs, so that the game refuses just what
/// the check refuses. A start loads only what its first screens need, and passes over most wrong names in silence, so
/// the check runs in full beside it, in a child process that the start does not wait for: from the first frame on,
/// so that it takes nothing from what the first frame needs. Nothing of the save is written until the verdict is in.
/// A check that could not run, as when the child cannot be made, dies without a word or takes longer than any check
/// should (`LongestCheck`), refuses nothing: it is made again in the game's own process, with no run of the game beside
/// it. Once the game is asked to quit, it waits for the verdict a few seconds more at most. The child is deaf to the
/// signals that ask the game to end, which a terminal sends to the whole group, and ends with the game or when told. A
/// content that passed is remembered in the user's cache, with the program that passed it, and is not checked again
/// until a file of either changes. The child is made first all the same, as it must be made before any thread; whether
/// the content has passed, which takes the status of every file of it, is worked out later, and a child that is not
/// needed then ends before it has begun.
class ContentVerdict {
public:
    /// The child ended without a verdict; what the game has run since rests on content that nothing has passed.
    class Lost : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    /// Readies the check of the content that these folders make; `registerTypes` makes the game's classes known to it.
    /// Call it before the process has a second thread, as the check runs in a copy of it. When no copy can be made,
    /// the check is made here and now, and a ContentError thrown when it was left running (`CheckHere`).
    ContentVerdict(const std::vector<std::filesystem::path>& folders, void (*registerTypes)());
    ContentVerdict(const ContentVerdict&) = delete;
    ContentVerdict& operator=(const ContentVerdict&) = delete;
    /// Stops a check that is still running.
    ~ContentVerdict();

    /// Works out whether the content has passed its check before, and if it has, ends the check's process unbegun. That
    /// takes some milliseconds, so a start calls it when it has time to spare; every call below makes it first, once.
    static void LookForPass();
    /// Lets the check that was readied begin, if there is one.
    static void Begin();
    /// Waits for the verdict of that check, and throws a ContentError with all of its lines when it refuses the
    /// content, or Lost when the check ended without a verdict, until `CheckHere`.
    static void Await();
    /// Waits for the verdict, as `Await` does, and when the check ends without one, makes it again in this process,
    /// which must have no run of the game meanwhile. `Await` then gives the verdict. The check made here is given as
    /// long as the one in its own process (`LongestCheck`): one that takes longer is left running on a thread of its
    /// own, and refuses the content.
    static void CheckHere();
    /// Whether a check made here was left running: the process must then end without taking apart what that check may
    /// still use, with std::_Exit.
    static bool LeftRunning();
    /// Whether Await would answer at once: there is no check, or it has done its work.
    static bool Ready();
    /// How far the check has come, from 0 to 1, without waiting for it; 1 when there is none.
    static float Progress();

    /// What a pass of the content in these folders is remembered by: every file that it is made of, links followed.
    static std::string Fingerprint(std::vector<std::filesystem::path> folders);
    /// How long after it began a check is given up for lost: a generous minute, or the whole seconds in
    /// ZANDORO_CHECK_SECONDS.
    static std::chrono::milliseconds LongestCheck();

private:
    /// LookForPass, for this check.
    void LookUpPass();
    const Problems& Decide();
    void RememberPass() const;
    /// Takes in what the check has said of its progress so far.
    void Listen();
    /// Reads the child's report until it ends, or until the check is given up for lost, which ends the child.
    std::string Hear();

    std::vector<std::filesystem::path> folders;
    void (*registerTypes)();
    /// Where a pass of this content by this program is remembered, once looked up; empty when there is no cache.
    std::filesystem::path passMark;
    bool passLookedUp = false;
    pid_t child = 0;
    /// The child reads nothing from it, and begins when it is closed.
    int start = -1;
    int report = -1;
    /// One byte for each percent of the check done, and closed when its work is over.
    int progress = -1;
    int percentsDone = 0;
    /// When the check was let begin.
    std::chrono::steady_clock::time_point begun;
    bool worked = false;
    bool decided = false;
    /// Why the child gave no verdict, while it is to be made again.
    std::string lost;
    Problems problems;
};

} // namespace Engine
