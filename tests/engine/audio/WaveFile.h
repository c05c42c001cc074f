#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace Engine {

/// Writes a mono WAV file of a square wave, with a comment of odd length in front of its samples.
inline void WriteTone(const std::filesystem::path& file, double seconds) {
    constexpr std::uint32_t rate = 8000;
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    const auto put = [&](auto... values) {
        (stream.write(reinterpret_cast<const char*>(&values), sizeof values), ...);
    };
    stream << "RIFF";
    put(48 + 2 * frames);
    stream << "WAVEfmt ";
    put(16, std::uint16_t{1}, std::uint16_t{1}, rate, 2 * rate, std::uint16_t{2}, std::uint16_t{16});
    stream << "note";
    put(3);
    stream << "hum data";
    put(2 * frames);
    for (std::uint32_t frame = 0; frame < frames; ++frame) {
        put(static_cast<std::int16_t>(frame / 20 % 2 == 0 ? 8000 : -8000));
    }
}

} // namespace Engine
