#pragma once

#include "engine/core/Disk.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// Integers, floats and texts by key, kept from run to run. A change reaches the disk within a second, off the frame's
/// thread. After one use on the main thread, any thread may use them. Until a folder is opened they live in memory.
namespace Engine::Preferences {

/// A key that is missing, or holds another kind of value, gives the fallback.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
/// A value of any kind, as text; for the tools.
std::optional<std::string> GetAsText(std::string_view key);

void SetInt(std::string_view key, int value);
/// An infinity or NaN is refused with an error, and the key keeps its value: the file holds finite numbers only.
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
/// Sorted.
std::vector<std::string> Keys();
void DeleteKey(std::string_view key);
void DeleteAll();

/// The value of `key`, as text, in the previous good file: the one that the file in use replaced when it was written.
/// For an owner who finds its value in the file in use unusable. None without such a file or key.
std::optional<std::string> GetPreviousAsText(std::string_view key);
/// Why `GetPreviousAsText` gives none for `key`, for the log: there is no previous good file, it cannot be read, or it
/// holds no such key.
std::string WhyNoPrevious(std::string_view key);
/// Keeps the previous good file as it stands for the rest of the run: each write replaces only the file in use. For an
/// owner who set its value aside as unusable, so that what the game writes after that cannot push out the file before.
void KeepPrevious();
/// Whether the file in use was read at the start, whole, but held no value under `key` that its kind can hold (none at
/// all, or one refused), and nothing has been written under it since. For an owner whose value is never missing from a
/// file that the game wrote, so that a file edited or spoilt without it can give way to the previous good one.
bool LackedInUse(std::string_view key);

/// Returns when every change is on the disk. A failure is logged, gives false, and is retried later, less often the
/// longer the failures go on; until that retry, a call gives false without trying the disk, but the end of the run
/// tries it all the same. While the writes are held it writes nothing and gives false.
bool Commit();
/// Whether the latest write failed: from then until one gets through, each change lives in memory only.
bool IsFailing();
/// From now on the log names, on each write that reaches the disk, the MD5 of the text under `key` then: so that a test
/// can tell which of the texts handed over a crash may rightly have lost.
void NameOnEachWrite(std::string_view key);

/// Keeps every change in memory, unwritten, until `Release`: for a start that may still find its content wrong. A
/// scene load releases it once the scene is built and the content has passed its check, and so does a quit that comes
/// before, once the content has passed.
void Hold();
/// Writes what was held back, within a second, and lets later changes through again.
void Release();
/// Whether changes are being held back: until then nothing of this run has reached the disk.
bool IsHeld();
/// Runs `write`, which puts something of this run into the data folder beside the preferences, at once, or, while the
/// changes are held, as they are released, in the order of the calls: so that a start refused for its content leaves
/// the folder as it found it. Writes that still wait when the folder is abandoned are dropped with it.
void WriteWhenReleased(std::function<void()> write);

/// Loads the preferences of `folder` in place of those in memory, and keeps other instances of the game out of it for
/// the rest of the run. Throws std::runtime_error, with a message for the player, when the folder is taken or unusable.
void Open(const std::filesystem::path& folder, Disk& disk = Disk::Real());
/// Lets go of the folder without writing, as a killed process would. The end of a run otherwise commits.
void Abandon();

} // namespace Engine::Preferences
