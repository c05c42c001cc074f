#pragma once

#include "engine/render/Rasterizer.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace Engine {

class Disk;

/// Art as it was painted at an earlier start, kept in the user's cache so that the next start loads its pixels rather
/// than painting them: the splash's backdrop is on screen sooner, and a start that finds all of its art there never
/// parses or paints an SVG file at all. An entry is found by everything that its pixels depend on (the art's own
/// markup, the size and scale that it was painted at, the painter's version and the program's build), so a change of
/// any of these paints the art anew and never shows what it was. Each file is written whole under another name and then
/// renamed, and carries a digest of its bytes: one that was cut short or spoilt is passed over, removed and painted
/// again. The folder is kept below a size, the entries used longest ago going first. The cache is never in the way: a
/// folder that is missing, cannot be written or is full costs only the painting.
class ArtCache {
public:
    /// About a hundred full-screen backdrops, as painted art packs them.
    static constexpr std::uintmax_t defaultMostBytes = 32 * 1024 * 1024;

    /// `version` is what the pixels depend on besides the art and its size: the painter's version and the program's.
    ArtCache(std::filesystem::path folder, std::string version, std::uintmax_t mostBytes = defaultMostBytes);
    ArtCache(std::filesystem::path folder, std::string version, std::uintmax_t mostBytes, Disk& disk);

    /// The folder in the user's cache; empty when there is no home to find it in.
    static std::filesystem::path UserFolder();
    /// What tells this build of a file from any other, as an update replaces it: its size, modification time and file
    /// number; none when it is not there.
    static std::optional<std::string> FileBuild(const std::filesystem::path& file);
    /// What tells this build of the program from any other: the build of its executable.
    static std::string ProgramBuild();
    /// A cache in that folder for this build of the program and that painter; none for no folder, or when the
    /// program cannot tell its build, which is logged.
    static std::unique_ptr<ArtCache> Open(const std::filesystem::path& folder, const std::string& painterVersion);

    /// The name of an entry for that sprite painted at that size.
    std::string KeyOf(const RasterJob& job, Pixels size) const;
    /// The pixels kept under that key, if a sound entry holds them. It may be called from several threads at once.
    std::optional<Raster> Find(const std::string& key);
    /// Keeps the pixels under that key for later starts. A failure is logged once and only costs the next start time.
    void Keep(const std::string& key, const Raster& raster);

    const std::filesystem::path& Folder() const { return folder; }

private:
    std::filesystem::path FileOf(const std::string& key) const;
    void Write(const std::string& key, const std::string& bytes);
    /// Adds a new entry's size to what the folder holds, and drops the oldest entries once that is over the bound.
    void Count(std::uintmax_t added);
    void DropOldest();

    std::filesystem::path folder;
    std::string version;
    std::uintmax_t mostBytes;
    Disk* disk;

    std::mutex mutex;
    /// What the folder holds, in bytes, once it has been counted in this run.
    std::optional<std::uintmax_t> held;
    /// Once a write has failed, this run writes no more: a full or closed folder would fail each time.
    bool failing = false;
    unsigned written = 0;
};

} // namespace Engine
