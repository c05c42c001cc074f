#pragma once

#include "engine/assets/Assets.h"
#include "engine/assets/Documents.h"
#include "engine/core/Problems.h"
#include "engine/scene/World.h"

#include <set>

namespace Engine {

/// Owns the assets and templates of a run. A load enters a thing here before it reads the thing's fields, so references
/// may go in circles. It reads on past a mistake, and throws all that it found at its end.
class Library {
public:
    /// A text that content gave as the name of something.
    struct Mention {
        std::string_view kind;
        std::string text;
        Source source;
    };

    Library();

    static Library& Current();
    static std::map<std::string, Assets::Format, std::less<>>& Formats();
    static std::map<std::string, Assets::Tag, std::less<>>& Tags();

    /// An asset or a template's top object; null when there is none.
    Described* Load(std::string_view path);
    /// The same for a reference in a file, whose own load will throw the mistakes.
    Described* LoadReferenced(std::string_view path);
    /// Whether a reference to this path, in the load under way, found a thing with mistakes of its own.
    bool HasFailed(std::string_view path) const { return failed.contains(path); }
    /// An asset that is written where it is used.
    Asset* LoadInPlace(const Node& node);
    std::unique_ptr<Scene> BuildScene(std::string_view name);
    Asset& Keep(std::unique_ptr<Asset> asset);

    /// The resource paths of what a file holds.
    std::vector<std::string> PathsIn(const ContentFile& file);
    /// Throws at once when no load is under way.
    void Report(const Source& source, std::string_view message);

    Documents documents;
    /// Every asset and template so far.
    std::vector<std::unique_ptr<Asset>> assets;
    Scene templates;
    /// Collected only while this is set.
    std::optional<std::vector<Mention>> mentions;

private:
    void Transact(const std::function<void()>& load);
    Described* Build(const ContentFile& file, std::string_view path, std::string_view part);
    Asset* BuildAsset(const Node& written, std::string_view path);
    Described* Enter(std::string_view path, Described& thing);

    std::map<std::string, Described*, std::less<>> loaded;

    // The load under way.
    Problems problems;
    std::vector<std::string> entered;
    std::vector<Asset*> unfinished;
    std::set<std::string, std::less<>> failed;
    int depth = 0;
};

} // namespace Engine
