/*
 * Reads WAV files in two stages. The constructor walks the chunks until it finds the samples after
 * a valid format, and notes only their offset and frame count. ReadSamples opens the file anew
 * each time, so a Wave holds neither samples nor an open stream.
 */
#include "engine/audio/Wave.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <fstream>
#include <stdexcept>

namespace Engine {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are read straight into memory");

// The four letters have no closing zero, so they are compared by length; "fmt " needs its space.
struct ChunkName {
    bool operator==(std::string_view name) const { return name == std::string_view(letters, sizeof letters); }

    char letters[4]; // NOLINT(*-avoid-c-arrays): the file's own layout
};

struct ChunkHeader {
    ChunkName name;
    std::uint32_t size;
};

// Filled byte for byte from the file, so the order and width of the fields must stay as they are.
struct Format {
    std::uint16_t encoding;
    std::uint16_t channels;
    std::int32_t sampleRate;
    std::uint32_t bytesPerSecond;
    std::uint16_t bytesPerFrame;
    std::uint16_t bitsPerSample;
};

// A short read leaves the stream failed, which the caller has to test.
template <class T>
T Read(std::istream& stream) {
    T value{};
    stream.read(reinterpret_cast<char*>(&value), sizeof value);
    return value;
}

} // namespace

Wave::Wave(std::filesystem::path path) : file(std::move(path)) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        Fail("cannot be opened");
    }
    if (Read<ChunkHeader>(stream).name != "RIFF" || Read<ChunkName>(stream) != "WAVE") {
        Fail("is not a WAV file");
    }
    // Ends when no whole header is left. Samples that come before a format are skipped, as the
    // channel count is still 0.
    for (auto chunk = Read<ChunkHeader>(stream); stream; chunk = Read<ChunkHeader>(stream)) {
        const std::streamoff start = stream.tellg();
        // A chunk of 3 bytes from offset 44 ends at 47, so the next header is read from 48.
        const std::streamoff end = start + chunk.size;
        if (chunk.name == "fmt ") {
            ReadFormat(stream);
        } else if (chunk.name == "data" && channels > 0) {
            if (stream.seekg(0, std::ios::end).tellg() < end) {
                Fail("is cut short");
            }
            samplesOffset = start;
            // 4000 bytes of stereo make 4000 / (2 * 2) = 1000 frames; an incomplete last frame is
            // left out.
            frameCount = chunk.size / (sizeof(std::int16_t) * static_cast<size_t>(channels));
            return;
        }
        // Chunks start on even bytes.
        stream.seekg(end + end % 2);
    }
    Fail("holds no samples");
}

std::vector<std::int16_t> Wave::ReadSamples() const {
    return ReadSamples(0, frameCount);
}

std::vector<std::int16_t> Wave::ReadSamples(std::size_t first, std::size_t count) const {
    // Limiting `first` before `count` keeps the subtraction from wrapping. Of 1000 frames, 200
    // from 900 on become 100, and any from 1500 on become none.
    first = std::min(first, frameCount);
    count = std::min(count, frameCount - first);
    const auto frameBytes = static_cast<std::streamoff>(sizeof(std::int16_t) * static_cast<std::size_t>(channels));
    std::vector<std::int16_t> samples(count * static_cast<std::size_t>(channels));
    std::ifstream stream(file, std::ios::binary);
    stream.seekg(samplesOffset + (static_cast<std::streamoff>(first) * frameBytes));
    stream.read(reinterpret_cast<char*>(samples.data()),
                static_cast<std::streamsize>(samples.size() * sizeof(std::int16_t)));
    // Catches a failed opening as well as a file that has become too short.
    if (!stream) {
        Fail("can no longer be read");
    }
    return samples;
}

void Wave::ReadFormat(std::istream& stream) {
    constexpr int uncompressed = 1;
    const auto format = Read<Format>(stream);
    // A rate above 0 also matters to Seconds, which divides by it.
    if (format.encoding != uncompressed || format.bitsPerSample != 16 || format.channels < 1 || format.channels > 2 ||
        format.sampleRate <= 0) {
        Fail("must hold plain 16-bit samples, mono or stereo");
    }
    channels = format.channels;
    sampleRate = format.sampleRate;
}

void Wave::Fail(std::string_view reason) const {
    throw std::runtime_error(fmt::format("{} {}", file.string(), reason));
}

} // namespace Engine
