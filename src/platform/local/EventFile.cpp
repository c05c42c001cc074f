#include "platform/local/EventFile.h"

#include "engine/core/Clock.h"
#include "engine/core/Disk.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/RunLocal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

namespace Platform::EventFile {
namespace {

using namespace Engine;

RunLocal<Event<std::string_view, std::string_view, const AnalyticsParameters&>> written;

std::string LineOf(const AnalyticsParameters& head, const AnalyticsParameters& parameters,
                   const AnalyticsParameters& user) {
    std::string line = ToJson(head);
    line.pop_back();
    return fmt::format("{},\"parameters\":{},\"user\":{}}}\n", line, ToJson(parameters), ToJson(user));
}

void DropOlderHalf(const std::filesystem::path& file) {
    const std::string text = Files::Read(file).value_or("");
    const std::size_t cut = text.find('\n', text.size() - std::min(text.size(), largestSize / 2));
    (void)Files::Replace(file, cut == std::string::npos ? "" : std::string_view(text).substr(cut + 1));
}

[[noreturn]] void ThrowLastError(const std::filesystem::path& file) {
    throw std::system_error(errno, std::generic_category(), "cannot write " + file.string());
}

/// The size of the file without a half line at its end, which a power cut or an older build may have left there; the
/// end is read only when it is not a line's.
off_t WholeLinesSize(const FileDescriptor& opened, off_t size) {
    constexpr off_t chunkBytes = 4096;
    char last = '\n';
    if (size == 0 || (pread(opened.Get(), &last, 1, size - 1) == 1 && last == '\n')) {
        return size;
    }
    std::string chunk;
    for (off_t end = size; end > 0;) {
        const off_t start = std::max<off_t>(0, end - chunkBytes);
        chunk.resize(end - start);
        if (pread(opened.Get(), chunk.data(), chunk.size(), start) != std::ssize(chunk)) {
            return -1;
        }
        if (const std::size_t newline = chunk.rfind('\n'); newline != std::string::npos) {
            return start + static_cast<off_t>(newline) + 1;
        }
        end = start;
    }
    return 0;
}

/// Adds the whole line or nothing, and gives the file's size after it: on a full disk half a line would be glued to
/// the next one. A half line that an earlier run left is cut away first, for the same reason.
off_t AppendWhole(const std::filesystem::path& file, std::string_view line) {
    const FileDescriptor output(file, O_RDWR | O_APPEND | O_CREAT);
    struct stat before{};
    if (fstat(output.Get(), &before) != 0) {
        ThrowLastError(file);
    }
    if (const off_t whole = WholeLinesSize(output, before.st_size); whole != before.st_size) {
        if (whole < 0 || ftruncate(output.Get(), whole) != 0) {
            ThrowLastError(file);
        }
        Log::Warning("Half a record at the end of {} was cut away", file.string());
        before.st_size = whole;
    }
    for (std::string_view rest = line; !rest.empty();) {
        const ssize_t written = write(output.Get(), rest.data(), rest.size());
        if (written >= 0) {
            rest.remove_prefix(written);
        } else if (errno != EINTR) {
            const int error = errno;
            // Taking back the part that went in frees the space that it took.
            if (ftruncate(output.Get(), before.st_size) != 0) {
                Log::Error("Half a record stays at the end of {}", file.string());
            }
            errno = error;
            ThrowLastError(file);
        }
    }
    return before.st_size + std::ssize(line);
}

} // namespace

void Write(std::string_view channel, std::string_view event, const AnalyticsParameters& parameters,
           const AnalyticsParameters& user) {
    const std::filesystem::path file = Files::DataFolder() / fileName;
    const std::string time = Clock::Current().UtcNow().ToString("yyyy-MM-ddTHH:mm:ssZ");
    // A start that is refused for its content keeps no record of what it showed meanwhile, as it keeps no save.
    Preferences::WriteWhenReleased(
        [file, line = LineOf({{"time", time}, {"channel", channel}, {"event", event}}, parameters, user)] {
            try {
                if (std::cmp_greater(AppendWhole(file, line), largestSize)) {
                    DropOlderHalf(file);
                }
            } catch (const std::system_error& error) {
                Log::Error("An analytics event was not written: {}", error.what());
            }
        });
    written->Raise(channel, event, parameters);
}

Event<std::string_view, std::string_view, const AnalyticsParameters&>& Written() {
    return *written;
}

} // namespace Platform::EventFile
