#pragma once

#include <filesystem>
#include <mutex>
#include <set>
#include <string_view>

namespace Engine {

/// The steps that replace a file so that neither a crash nor a power cut leaves half of it. Each throws
/// std::system_error when it fails; tests override them to fail on cue.
class Disk {
public:
    static Disk& Real();

    virtual ~Disk() = default;

    /// Writes beside `file`, syncs and renames. With a `previous`, the replaced file is kept under that name. A `file`
    /// that is a link stays one: what it points to is replaced.
    void Replace(const std::filesystem::path& file, std::string_view bytes, const std::filesystem::path& previous = {});

    virtual void Write(const std::filesystem::path& file, std::string_view bytes);
    /// Returns when the file, or the folder's list of names, is on the disk.
    virtual void Sync(const std::filesystem::path& path);
    virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to);
    /// Whatever lies under the name, a folder with all it holds; nothing when nothing does.
    virtual void Remove(const std::filesystem::path& path);

private:
    /// Keeps the file before as `previous`, unless that name is taken by what cannot be replaced, which is told once.
    void TryToKeepPrevious(const std::filesystem::path& file, bool linked, const std::filesystem::path& previous);
    void KeepPrevious(const std::filesystem::path& file, bool linked, const std::filesystem::path& previous);
    /// Whether the name has been told in the log to be stuck, so that it is told once.
    bool ToldStuck(const std::filesystem::path& aside);

    std::mutex telling;
    std::set<std::filesystem::path> toldStuck;
};

/// An open file that closes itself.
class FileDescriptor {
public:
    /// Throws std::system_error when open(2) fails.
    FileDescriptor(const std::filesystem::path& path, int flags);
    /// Takes over a descriptor that is already open.
    explicit FileDescriptor(int opened) : descriptor(opened) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();

    int Get() const { return descriptor; }

private:
    int descriptor;
};

} // namespace Engine
