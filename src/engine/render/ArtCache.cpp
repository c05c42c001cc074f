#include "engine/render/ArtCache.h"

#include "engine/core/Disk.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// Changes whenever the layout of an entry does, so that an older program's entries are simply never found.
constexpr std::string_view formatName = "painted art 1\n";
constexpr std::string_view entryExtension = ".art";
constexpr std::size_t digestLength = 32;
/// Once the folder is over its bound, it is brought down to this share of it, so that it is not cleared at every write.
constexpr double keptShare = 0.75;
/// A temporary file older than this was left by a start that ended while writing it.
constexpr auto abandoned = std::chrono::minutes(1);

/// Where a trimmed picture lies on the sprite's box, ahead of its packed pixels.
struct Placing {
    float left;
    float bottom;
    float right;
    float top;
};

std::string Describe(const Rect& rect) {
    return fmt::format("{} {} {} {}", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

bool IsTemporary(const fs::path& file) {
    return file.filename().string().find(".new-") != std::string::npos;
}

} // namespace

ArtCache::ArtCache(fs::path folder, std::string version, std::uintmax_t mostBytes)
    : ArtCache(std::move(folder), std::move(version), mostBytes, Disk::Real()) {}

ArtCache::ArtCache(fs::path folder, std::string version, std::uintmax_t mostBytes, Disk& disk)
    : folder(std::move(folder)), version(std::move(version)), mostBytes(mostBytes), disk(&disk) {}

fs::path ArtCache::UserFolder() {
    try {
        return Files::UserCacheFolder() / "art";
    } catch (const std::runtime_error&) {
        // With no home there is no cache, and art is painted at every start.
        return {};
    }
}

std::optional<std::string> ArtCache::FileBuild(const fs::path& file) {
    struct stat status{};
    if (stat(file.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return fmt::format("{} {} {} {}", status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec, status.st_ino);
}

std::string ArtCache::ProgramBuild() {
    std::optional<std::string> build = FileBuild("/proc/self/exe");
    if (!build) {
        // Nothing could then tell this build from the next: keep nothing rather than risk showing old art.
        throw std::runtime_error("The program cannot tell its own build");
    }
    return std::move(*build);
}

std::unique_ptr<ArtCache> ArtCache::Open(const fs::path& folder, const std::string& painterVersion) {
    if (folder.empty()) {
        return nullptr;
    }
    try {
        return std::make_unique<ArtCache>(folder, painterVersion + "\n" + ProgramBuild());
    } catch (const std::runtime_error& error) {
        Log::Warning("Art is painted at every start: {}", error.what());
        return nullptr;
    }
}

std::string ArtCache::KeyOf(const RasterJob& job, Pixels size) const {
    const SvgDocument& document = *job.document;
    return Text::Md5(fmt::format("{}{}\n{}\n{}\n{}\n{}x{} at {}\n{}", formatName, version,
                                 Describe(document.Whole().box), job.part.id, Describe(job.part.box), size.x, size.y,
                                 job.density, document.TextOf(job.part)));
}

fs::path ArtCache::FileOf(const std::string& key) const {
    return folder / (key + std::string(entryExtension));
}

std::optional<Raster> ArtCache::Find(const std::string& key) {
    const fs::path file = FileOf(key);
    const std::optional<std::string> bytes = Files::Read(file);
    if (!bytes) {
        return std::nullopt;
    }
    const std::string_view all = *bytes;
    const std::size_t head = formatName.size() + key.size() + sizeof(Placing);
    std::optional<PackedBitmap> packed;
    Placing placing{};
    if (all.size() >= head + digestLength && all.starts_with(formatName) &&
        all.substr(formatName.size(), key.size()) == key &&
        Text::Md5(all.substr(0, all.size() - digestLength)) == all.substr(all.size() - digestLength)) {
        std::memcpy(&placing, all.data() + head - sizeof(Placing), sizeof(Placing));
        packed = PackedBitmap::FromBytes(all.substr(head, all.size() - head - digestLength));
    }
    if (!packed) {
        Log::Warning("The painted art in {} is spoilt, and is painted again", file.string());
        std::error_code ignored;
        fs::remove(file, ignored);
        return std::nullopt;
    }
    // Marked as used, so that it is among the last to go when the folder is over its bound.
    std::error_code untouched;
    fs::last_write_time(file, fs::file_time_type::clock::now(), untouched);
    if (packed->IsEmpty()) {
        return Raster{};
    }
    // As when it is painted: it can always be read or painted again, so its pixels need not stay once on the card.
    return Raster{Picture(std::move(*packed), Picture::Kept::UntilOnCard),
                  {{placing.left, placing.bottom}, {placing.right, placing.top}}};
}

void ArtCache::Keep(const std::string& key, const Raster& raster) {
    {
        const std::scoped_lock lock(mutex);
        if (failing || folder.empty()) {
            return;
        }
    }
    const PackedBitmap& packed = raster.picture.Packed();
    if (!raster.picture.IsEmpty() && packed.IsEmpty()) {
        return;
    }
    const Placing placing{raster.area.min.x, raster.area.min.y, raster.area.max.x, raster.area.max.y};
    std::string bytes = std::string(formatName) + key;
    bytes.append(reinterpret_cast<const char*>(&placing), sizeof(placing));
    bytes += packed.ToBytes();
    bytes += Text::Md5(bytes);
    try {
        Write(key, bytes);
    } catch (const std::exception& error) {
        const std::scoped_lock lock(mutex);
        if (!std::exchange(failing, true)) {
            Log::Warning("Painted art cannot be kept for the next start: {}", error.what());
        }
        return;
    }
    Count(bytes.size());
}

void ArtCache::Write(const std::string& key, const std::string& bytes) {
    unsigned number = 0;
    {
        const std::scoped_lock lock(mutex);
        number = ++written;
    }
    // Another start may be writing the same entry: each writes under a name of its own, and the last rename wins.
    const fs::path aside = folder / fmt::format("{}.new-{}-{}", key, getpid(), number);
    try {
        fs::create_directories(folder);
        // The cache can always be made again, so nothing is synced: a file that a power cut spoils fails its digest.
        disk->Write(aside, bytes);
        disk->Rename(aside, FileOf(key));
    } catch (...) {
        std::error_code ignored;
        fs::remove(aside, ignored);
        throw;
    }
}

void ArtCache::Count(std::uintmax_t added) {
    const std::scoped_lock lock(mutex);
    if (!held) {
        held = 0;
        std::error_code unreadable;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, unreadable)) {
            std::error_code gone;
            const std::uintmax_t bytes = entry.file_size(gone);
            *held += gone ? 0 : bytes;
        }
    } else {
        *held += added;
    }
    if (*held > mostBytes) {
        DropOldest();
    }
}

void ArtCache::DropOldest() {
    struct Entry {
        fs::path file;
        fs::file_time_type used;
        std::uintmax_t bytes;
    };
    std::vector<Entry> entries;
    std::error_code unreadable;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, unreadable)) {
        std::error_code gone;
        const fs::file_time_type used = entry.last_write_time(gone);
        const std::uintmax_t bytes = entry.file_size(gone);
        if (!gone) {
            entries.push_back({entry.path(), used, bytes});
        }
    }
    std::ranges::sort(entries, {}, &Entry::used);
    std::uintmax_t total = 0;
    for (const Entry& entry : entries) {
        total += entry.bytes;
    }
    const auto kept = static_cast<std::uintmax_t>(static_cast<double>(mostBytes) * keptShare);
    const auto now = fs::file_time_type::clock::now();
    for (const Entry& entry : entries) {
        // One being written now by another start is left to it.
        const bool drop = IsTemporary(entry.file) ? now - entry.used > abandoned : total > kept;
        if (std::error_code ignored; drop && fs::remove(entry.file, ignored)) {
            total -= entry.bytes;
        }
    }
    held = total;
}

} // namespace Engine
