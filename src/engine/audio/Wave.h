#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Engine {

/// A WAV file of 16-bit samples, mono or stereo. Opening it reads only the header.
class Wave {
public:
    /// Throws a std::runtime_error that names the file and says what is wrong with it.
    explicit Wave(std::filesystem::path file);

    const std::filesystem::path& File() const { return file; }
    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    double Seconds() const { return static_cast<double>(frameCount) / sampleRate; }
    std::size_t Frames() const { return frameCount; }

    /// With the channels interleaved. Throws if the file can no longer be read.
    std::vector<std::int16_t> ReadSamples() const;
    /// Those of `count` frames from `first` on, or of as many as there are.
    std::vector<std::int16_t> ReadSamples(std::size_t first, std::size_t count) const;

private:
    void ReadFormat(std::istream& stream);
    [[noreturn]] void Fail(std::string_view reason) const;

    std::filesystem::path file;
    int channels = 0;
    int sampleRate = 0;
    std::streamoff samplesOffset = 0;
    std::size_t frameCount = 0;
};

} // namespace Engine
