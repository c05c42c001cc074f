/*
 * Turns a path into a loaded asset or template, and builds scenes. Load and LoadReferenced answer
 * from what is loaded already; otherwise Build makes the thing from its file, and Enter records it
 * before its fields are read, so that a reference back to it finds it. Transact runs around each
 * outermost load: it gathers the mistakes, calls OnLoaded when there were none, and forgets what a
 * failed load entered. The state of the load under way lives in members, so a nested load sets
 * part of it aside and puts it back.
 */
#include "engine/assets/Library.h"

#include "engine/assets/ContentReader.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/core/RunLocal.h"

#include <fmt/core.h>

namespace Engine {
namespace {

using Shape = Documents::Shape;

RunLocal<Library> current;

} // namespace

Library::Library() {
    // The worker that prepares documents ahead reads the content's files until the library's end stops it. A run's
    // values end newest first, so the files are made, if they are not yet, before the library is.
    Content::Find("");
}

Library& Library::Current() {
    return *current;
}

// The map is made at the first call, so code that registers a format during static initialisation
// finds it whatever the order of initialisation. Build looks a file's extension up here.
std::map<std::string, Assets::Format, std::less<>>& Library::Formats() {
    static std::map<std::string, Assets::Format, std::less<>> formats;
    return formats;
}

std::map<std::string, Assets::Tag, std::less<>>& Library::Tags() {
    static std::map<std::string, Assets::Tag, std::less<>> tags;
    return tags;
}

// Transact raises the depth before it calls LoadReferenced, which therefore builds the thing
// instead of coming back here. Null without an exception means that there is no such thing.
Described* Library::Load(std::string_view path) {
    if (const auto found = loaded.find(path); found != loaded.end()) {
        return found->second;
    }
    Described* result = nullptr;
    Transact([&] { result = LoadReferenced(path); });
    return result;
}

Described* Library::LoadReferenced(std::string_view path) {
    if (const auto found = loaded.find(path); found != loaded.end()) {
        return found->second;
    }
    if (depth == 0) {
        return Load(path);
    }
    // "a.yaml#hit" gives the file "a.yaml" and the part "hit". Without a '#', the mark is npos, so
    // the whole path is the file and the part is empty.
    const std::size_t mark = path.find('#');
    const ContentFile* file = Content::Find(path.substr(0, mark));
    if (!file) {
        return nullptr;
    }
    try {
        return Build(*file, path, mark == std::string_view::npos ? "" : path.substr(mark + 1));
    } catch (const ContentError& error) {
        // The mistakes wait for the end of the load, so that the file with the reference is read
        // to its end too. The failed set lets HasFailed tell this null from that of a path that
        // leads nowhere.
        problems.Add(error.problems);
        failed.emplace(path);
        return nullptr;
    }
}

Asset* Library::LoadInPlace(const Node& node) {
    Asset* result = nullptr;
    // With an empty path the asset is not entered, so no reference can find it, and each call
    // makes a new one.
    const auto load = [&] { result = BuildAsset(node, ""); };
    depth == 0 ? Transact(load) : load();
    return result;
}

std::unique_ptr<Scene> Library::BuildScene(std::string_view name) {
    const ContentFile* file = Content::Find(fmt::format("Scenes/{}", name));
    if (!file) {
        throw ContentError({}, fmt::format("the content has no Scenes/{}", name));
    }
    auto scene = std::make_unique<Scene>();
    scene->name = name;
    Transact([&] {
        const Node& document = documents.Get(*file);
        if (Documents::ShapeOf(document) != Shape::List) {
            throw ContentError(document.source, "a scene is a list of objects");
        }
        // The builder keeps pointers to these nodes until Wire has run, so they must neither move
        // nor go before then. All are expanded before the first is built.
        std::vector<Node> objects;
        objects.reserve(document.items.size());
        for (const Node& object : document.items) {
            objects.push_back(documents.ExpandObject(object));
        }
        ObjectBuilder builder(*scene);
        for (const Node& object : objects) {
            builder.Build(object);
        }
        // Wiring waits for the last object, so that a path in the first one can lead to it.
        builder.Wire();
        // A scene uses most of the templates, and none of what it has built needs their documents again: a file built
        // later that uses one prepares it again, and the popups' are prepared on a thread of their own.
        documents.ReleaseAll();
    });
    return scene;
}

// The asset stays at its address while the vector grows. A failed load takes only its path out of
// the loaded map, not the asset out of here, so pointers to it stay valid.
Asset& Library::Keep(std::unique_ptr<Asset> asset) {
    return *assets.emplace_back(std::move(asset));
}

std::vector<std::string> Library::PathsIn(const ContentFile& file) {
    if (file.extension != ".yaml") {
        return {file.path};
    }
    const Node& document = documents.Get(file);
    std::vector<std::string> paths;
    if (const Shape shape = Documents::ShapeOf(document); shape == Shape::Assets) {
        for (const std::string& name : document.Find("assets")->keys) {
            paths.push_back(file.path + "#" + name);
        }
    } else if (shape != Shape::List) {
        // A list adds nothing, as Build has nothing to return for one.
        paths.push_back(file.path);
    }
    return paths;
}

void Library::Report(const Source& source, std::string_view message) {
    if (depth == 0) {
        throw ContentError(source, message);
    }
    problems.Add(source, message);
}

// Code that a load calls, such as a tag, may load in turn. That is a load of its own: whole when it returns, and not to
// blame for the mistakes of the one around it.
void Library::Transact(const std::function<void()>& load) {
    // With problems of its own, a nested load can still finish its assets when the one around it
    // has already met mistakes.
    Problems outerProblems = std::exchange(problems, {});
    auto outerUnfinished = std::exchange(unfinished, {});
    const std::size_t outerEntered = entered.size();
    ++depth;
    try {
        load();
        // OnLoaded may load more and so lengthen the list, which would break iterators; the index
        // and the size read anew also reach the assets added on the way.
        for (std::size_t index = 0; index < unfinished.size() && problems.IsEmpty(); ++index) {
            unfinished[index]->OnLoaded();
        }
    } catch (const ContentError& error) {
        problems.Add(error.problems);
    } catch (const std::exception& error) {
        problems.Add({},
                     fmt::format("while loading {}: {}", entered.empty() ? "a scene" : entered.back(), error.what()));
    }
    --depth;
    // The outer load gets its lists back before anything is thrown, so that it can catch the error
    // and go on.
    unfinished = std::move(outerUnfinished);
    Problems found = std::exchange(problems, std::move(outerProblems));

    // What a failed load entered is forgotten, so that nobody is handed a half-read thing later.
    for (; !found.IsEmpty() && entered.size() > outerEntered; entered.pop_back()) {
        loaded.erase(entered.back());
    }
    if (depth == 0) {
        entered.clear();
        failed.clear();
    }
    if (!found.IsEmpty()) {
        throw ContentError(std::move(found));
    }
}

Described* Library::Build(const ContentFile& file, std::string_view path, std::string_view part) {
    if (file.extension != ".yaml") {
        const auto format = Formats().find(file.extension);
        auto made = format == Formats().end() ? nullptr : format->second(file, part);
        if (!made) {
            return nullptr;
        }
        made->assetPath = path;
        made->SetOrigin(file.Start());
        // The pointer is taken before the move into Keep empties the owner.
        unfinished.push_back(made.get());
        return Enter(path, Keep(std::move(made)));
    }
    const Node& document = documents.Get(file);
    const Shape shape = Documents::ShapeOf(document);
    if (shape == Shape::Assets) {
        // The document is not released here, unlike the single ones below, since its other parts
        // may be asked for next.
        const Node* named = document.Find("assets")->Find(part);
        return named ? BuildAsset(*named, path) : nullptr;
    }
    if (shape == Shape::List || !part.empty()) {
        return nullptr;
    }
    if (shape == Shape::Asset) {
        Asset* asset = BuildAsset(document, path);
        documents.Release(file);
        return asset;
    }
    ObjectBuilder builder(templates);
    // The top object is entered between Build and Wire, so a component that refers to its own
    // template finds it. The document may be released only after Wire, which still reads from it.
    Described* top = Enter(path, builder.Build(document));
    builder.Wire();
    documents.Release(file);
    return top;
}

Asset* Library::BuildAsset(const Node& written, std::string_view path) {
    ContentReader reader;
    Node fields = documents.ExpandAsset(written);
    const Node* className = fields.Find("asset");
    if (!className) {
        reader.Report(written, "expected asset: ClassName");
        return nullptr;
    }
    auto instance = Types::Create(className->text, written, reader);
    // When nothing was created, the cast gives null as well, and no second mistake is reported.
    if (!dynamic_cast<Asset*>(instance.get())) {
        if (instance) {
            reader.Report(*className, className->text + " is no asset");
        }
        return nullptr;
    }
    Asset& asset = Keep(std::unique_ptr<Asset>(static_cast<Asset*>(instance.release())));
    asset.assetPath = path;
    if (!path.empty()) {
        Enter(path, asset);
    }
    // The class name is no field of the asset. The pointer to it leads into these fields and must
    // not be used from here on.
    fields.Erase("asset");
    asset.LoadFields(fields, reader);
    // Added after its fields are read, an asset comes behind those first loaded for its
    // references, so their OnLoaded runs earlier, unless the references go in a circle.
    unfinished.push_back(&asset);
    return &asset;
}

Described* Library::Enter(std::string_view path, Described& thing) {
    entered.emplace_back(path);
    return loaded[std::string(path)] = &thing;
}

} // namespace Engine
