/*
 * Keeps the settings as one flat table from dotted keys to nodes, filled from the content's
 * settings file. Set, Apply and ApplyFile overwrite the texts of keys that are there and throw a
 * ContentError for others, so the content's file decides which settings exist. Whatever is applied
 * last wins.
 */
#include "engine/assets/Settings.h"

#include "engine/assets/Content.h"
#include "engine/assets/Yaml.h"
#include "engine/core/Files.h"
#include "engine/core/Problems.h"
#include "engine/core/RunLocal.h"

#include <fmt/core.h>

#include <map>

namespace Engine::Settings {
namespace {

using Entries = std::map<std::string, Node, std::less<>>;

// A "music: 0.5" under "audio" becomes "audio.music". An empty file parses to null and gives no
// entries. A list is passed down as well, so that the check above throws with the list's own
// place.
void Flatten(const Node& group, const std::string& prefix, Entries& entries) {
    if (!group.IsMap() && !group.IsNull()) {
        throw ContentError(group.source, "expected settings as \"key: value\"");
    }
    for (std::size_t index = 0; index < group.keys.size(); ++index) {
        const Node& value = group.items[index];
        if (value.IsMap() || value.IsList()) {
            Flatten(value, prefix + group.keys[index] + ".", entries);
        } else {
            entries[prefix + group.keys[index]] = value;
        }
    }
}

Entries Read(const ContentFile& file) {
    Entries entries;
    Flatten(ParseYaml(file.Read(), file.location), "", entries);
    return entries;
}

struct Table {
    Table() {
        if (const ContentFile* file = Content::Find("settings")) {
            entries = Read(*file);
        }
    }

    // Unlike the map's operator[], this never adds a key. What is written through the result
    // changes the setting.
    std::string& At(std::string_view key, const Source& askedBy = {}) {
        const auto found = entries.find(key);
        if (found == entries.end()) {
            throw ContentError(askedBy, fmt::format("there is no setting {}", key));
        }
        return found->second.text;
    }

    Entries entries;
};

RunLocal<Table> table;

} // namespace

// The reference leads into the table, so a later Set of the same key shows through it.
const std::string& Get(std::string_view key) {
    return table->At(key);
}

bool Has(std::string_view key) {
    return table->entries.contains(key);
}

void Set(std::string_view key, std::string value) {
    table->At(key) = std::move(value);
}

void ApplyUserFile() {
    std::filesystem::path folder;
    try {
        folder = Files::UserConfigFolder();
    } catch (const std::runtime_error&) {
        // With no home there is no file of the user's own, and the data folder may well be given elsewhere.
        return;
    }
    // This stands outside the try, so mistakes in the user's file still reach the caller.
    ApplyFile(folder / "settings.yaml");
}

void ApplyFile(const std::filesystem::path& file) {
    // With an error code, exists does not throw, and a file that cannot be reached counts as
    // absent.
    if (std::error_code unreachable; exists(file, unreachable)) {
        for (const auto& [key, value] : Read({.location = file})) {
            table->At(key, value.source) = value.text;
        }
    }
}

void Apply(std::string_view assignment) {
    // Only the first '=' splits: "title=a=b" sets title to "a=b", and "title=" sets it to an empty
    // text.
    const std::size_t equals = assignment.find('=');
    if (equals == std::string_view::npos) {
        throw ContentError({}, "a setting is given as KEY=VALUE");
    }
    Set(assignment.substr(0, equals), std::string(assignment.substr(equals + 1)));
}

} // namespace Engine::Settings
