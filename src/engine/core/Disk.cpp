#include "engine/core/Disk.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr mode_t readAndWriteForAll = 0666;

[[noreturn]] void ThrowLastError(const char* action, const fs::path& path) {
    const std::error_code error(errno, std::generic_category());
    throw std::system_error(error, std::string("cannot ") + action + " " + path.string());
}

} // namespace

Disk& Disk::Real() {
    static Disk disk;
    return disk;
}

void Disk::Replace(const fs::path& file, std::string_view bytes, const fs::path& previous) {
    const fs::path folder = absolute(file).parent_path();
    const fs::path aside = file.string() + ".new";
    create_directories(folder);
    // What a crash left under that name may be anything, even a file that cannot be opened for writing or a folder
    // with files in it: it is no use, and must not stand in the way of every later save. A link goes, not what it
    // points to.
    std::error_code missing;
    fs::remove_all(aside, missing);
    Write(aside, bytes);
    Sync(aside);
    if (!previous.empty() && exists(file)) {
        Rename(file, previous);
    }
    Rename(aside, file);
    Sync(folder);
}

void Disk::Write(const fs::path& file, std::string_view bytes) {
    const FileDescriptor output(file, O_WRONLY | O_CREAT | O_TRUNC);
    while (!bytes.empty()) {
        const ssize_t written = write(output.Get(), bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(written);
        } else if (errno != EINTR) {
            ThrowLastError("write", file);
        }
    }
}

void Disk::Sync(const fs::path& path) {
    const FileDescriptor opened(path, O_RDONLY);
    // Some file systems cannot sync a folder, and say so with EINVAL.
    if (fsync(opened.Get()) != 0 && errno != EINVAL) {
        ThrowLastError("sync", path);
    }
}

void Disk::Rename(const fs::path& from, const fs::path& to) {
    fs::rename(from, to);
}

FileDescriptor::FileDescriptor(const fs::path& path, int flags)
    : descriptor(open(path.c_str(), flags | O_CLOEXEC, readAndWriteForAll)) {
    if (descriptor < 0) {
        ThrowLastError("open", path);
    }
}

FileDescriptor::~FileDescriptor() {
    close(descriptor);
}

} // namespace Engine
