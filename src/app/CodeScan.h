#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Zandoro {

/// A name that the code spells out as a literal text and that the content must hold: a save variable, a collection of
/// them, a text key or a sound. The store, the texts and the mixer pass over a wrong name in silence, so these are
/// found in the sources when the game is built, and looked up in the content by its check, which the game makes too.
struct CodeUse {
    enum class Kind {
        /// A call to the store or a handle: `call` is Get, Set or empty, `type` the template argument if any, and
        /// `first` with `second` the texts given, or a collection and a variable.
        Access,
        /// A text with the look of a GUID or of a path; `second` is the path's collection.
        Literal,
        TextKey,
        SoundEffect,
        Music,
    };

    std::string file;
    int line = 0;
    Kind kind = Kind::Access;
    std::string call;
    std::string type;
    bool typed = false;
    std::string first;
    std::string second;
    bool hasSecond = false;
    /// A write whose value is a literal number, boolean or text, so a plain one.
    bool plainFollows = false;
};

/// The uses in the source files under `folder`, each named by its path from `root`. Lines of comments are passed over.
std::vector<CodeUse> ScanCode(const std::filesystem::path& folder, const std::filesystem::path& root);

} // namespace Zandoro
