#pragma once

#include "engine/render/Bitmap.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Pictures as files: screenshots going out, downloads coming in.
namespace Engine::ImageFiles {

/// The bytes of a PNG file. Throws for an empty bitmap.
std::string EncodePng(const Bitmap& bitmap);
/// Makes the folder if need be. Throws, saying why, if the file cannot be written.
void SavePng(const Bitmap& bitmap, const std::filesystem::path& file);
/// Reads the bytes of a PNG or JPEG file; none if they are anything else, damaged, or too large to draw.
std::optional<Bitmap> Decode(std::string_view bytes);

} // namespace Engine::ImageFiles
