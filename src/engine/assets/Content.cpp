/*
 * Keeps a table of the content's files by path without extension, and finds them by exact path or
 * by folder. Mount fills it, and a later Mount lays its files over those of earlier ones. Files
 * are only listed there; their text is read from disk at each Read.
 */
#include "engine/assets/Content.h"

#include "engine/core/Files.h"
#include "engine/core/Problems.h"
#include "engine/core/RunLocal.h"

#include <fstream>
#include <map>
#include <sstream>

namespace Engine {
namespace {

RunLocal<std::map<std::string, ContentFile, std::less<>>> files;

} // namespace

Source ContentFile::Start() const {
    return {Source::Intern(location.string()), 1};
}

std::string ContentFile::Read() const {
    const std::ifstream stream(location, std::ios::binary);
    if (!stream) {
        throw ContentError(Start(), "cannot be read");
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

void Content::Mount(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> locations;
    try {
        locations = Files::FilesUnder(folder);
    } catch (const std::filesystem::filesystem_error& error) {
        throw ContentError({}, folder.string() + ": " + error.code().message());
    }
    // The empty part adds a separator, which is counted too. For "data", the prefix is 5, and
    // "data/Art/bear.yaml" becomes "Art/bear".
    const std::size_t prefix = (folder / "").native().size();
    std::map<std::string, ContentFile, std::less<>> mounted;
    for (const std::filesystem::path& location : locations) {
        if (location.filename().native().starts_with('.')) {
            continue;
        }
        ContentFile file{.extension = location.extension(), .location = location};
        file.path = location.native().substr(prefix, location.native().size() - prefix - file.extension.size());
        // Within one folder, "bear.png" and "bear.yaml" clash, as the extension is no part of the
        // path.
        if (const auto [other, added] = mounted.emplace(file.path, file); !added) {
            throw ContentError(file.Start(), "has the same path as " + other->second.location.string());
        }
    }
    // Reached only when the whole folder is sound, so a failed Mount changes nothing. Replacing a
    // file keeps its place in the map, and pointers from Find stay valid.
    for (auto& [path, file] : mounted) {
        files->insert_or_assign(path, std::move(file));
    }
}

const ContentFile* Content::Find(std::string_view path) {
    const auto found = files->find(path);
    return found == files->end() ? nullptr : &found->second;
}

std::vector<const ContentFile*> Content::Under(std::string_view folder) {
    std::string prefix(folder);
    // Without the slash, "Art" would also match "Artists/bear". An empty folder stays empty and
    // matches every file.
    if (!prefix.empty() && !prefix.ends_with('/')) {
        prefix += '/';
    }
    std::vector<const ContentFile*> found;
    // The map is sorted, so all paths with this prefix lie side by side.
    for (auto file = files->lower_bound(prefix); file != files->end() && file->first.starts_with(prefix); ++file) {
        found.push_back(&file->second);
    }
    return found;
}

} // namespace Engine
