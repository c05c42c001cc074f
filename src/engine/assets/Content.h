#pragma once

#include "engine/core/Node.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

/// One file of the content.
struct ContentFile {
    /// From the content's root and without the extension: "Art/Cast/bear".
    std::string path;
    /// With its dot.
    std::string extension;
    std::filesystem::path location;

    /// Its first line, for a message about the file as a whole.
    Source Start() const;
    /// Throws a ContentError when the file cannot be read.
    std::string Read() const;
};

/// The files that the run's content is made of.
namespace Content {

/// Adds a folder's files, those of the folders linked into it too; each replaces an earlier one with the same path.
/// Throws a ContentError without the folder.
void Mount(const std::filesystem::path& folder);

/// Null when there is none.
const ContentFile* Find(std::string_view path);
/// The files in and below a folder, in sorted order; "" is all of them.
std::vector<const ContentFile*> Under(std::string_view folder);

} // namespace Content
} // namespace Engine
