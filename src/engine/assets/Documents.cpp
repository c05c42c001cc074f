#include "engine/assets/Documents.h"

#include "engine/assets/Yaml.h"
#include "engine/core/Memory.h"
#include "engine/core/Problems.h"
#include "engine/core/Waiting.h"

#include <fmt/core.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace Engine {
namespace {

/// Maps are merged key by key; anything else replaces what lay under it.
void Lay(Node& base, const Node& over) {
    if (!base.IsMap() || !over.IsMap()) {
        base = over;
        return;
    }
    base.source = over.source;
    for (std::size_t index = 0; index < over.keys.size(); ++index) {
        if (const Node& value = over.items[index]; value.tag == "remove") {
            base.Erase(over.keys[index]);
        } else if (Node* under = base.Find(over.keys[index])) {
            Lay(*under, value);
        } else {
            base.Set(over.keys[index], value);
        }
    }
}

Node& ListUnder(Node& map, std::string_view key) {
    Node* list = map.Find(key);
    return list ? *list : map.Set(key, Node::EmptyList());
}

std::string_view NameOf(const Node& object) {
    const Node* name = object.Find("name");
    return name ? std::string_view(name->text) : "";
}

} // namespace

/// Prepares files on a worker thread, with documents of its own, for the documents of the main thread to take over.
class Documents::Ahead {
public:
    Ahead() : worker(&Ahead::Work, this) {}
    ~Ahead() {
        {
            const std::scoped_lock lock(mutex);
            stopping = true;
        }
        wakeUp.notify_all();
        worker.join();
    }
    Ahead(const Ahead&) = delete;
    Ahead& operator=(const Ahead&) = delete;

    void Add(const std::vector<const ContentFile*>& files) {
        {
            const std::scoped_lock lock(mutex);
            queue.insert(queue.end(), files.begin(), files.end());
        }
        wakeUp.notify_all();
    }

    /// The file's document, if it was prepared here without a mistake; the caller prepares it otherwise, and then it
    /// is no longer prepared here. Whatever this side has included so far is added to `included`.
    std::optional<Prepared> Take(const ContentFile& file, std::set<std::string>& included) {
        std::unique_lock lock(mutex);
        std::erase(queue, &file);
        {
            const Waiting waiting;
            finished.wait(lock, [&] { return current != &file; });
        }
        included.insert(includedHere.begin(), includedHere.end());
        const auto found = results.find(file.path);
        if (found == results.end()) {
            return std::nullopt;
        }
        Prepared document = std::move(found->second);
        results.erase(found);
        return document;
    }

    void AwaitQueue() {
        std::unique_lock lock(mutex);
        const Waiting waiting;
        finished.wait(lock, [&] { return queue.empty() && current == nullptr; });
    }

private:
    void Work() {
        std::unique_lock lock(mutex);
        while (true) {
            wakeUp.wait(lock, [this] { return stopping || !queue.empty(); });
            if (stopping) {
                return;
            }
            current = queue.front();
            queue.pop_front();
            lock.unlock();
            std::optional<Prepared> document;
            try {
                own.Get(*current);
                // The document goes over as it is: a copy would stay in `own` until the queue runs dry.
                const auto node = own.prepared.extract(current->path);
                document = Prepared{.document = std::move(node.mapped()), .templates = {}};
                if (ShapeOf(document->document) == Shape::List) {
                    document->templates = TemplatesOf(document->document);
                }
            } catch (const ContentError&) {
                // The main thread meets the same mistake when it prepares the file itself, and reports it then.
            }
            lock.lock();
            if (document) {
                results.insert_or_assign(current->path, std::move(*document));
            }
            includedHere = own.included;
            current = nullptr;
            finished.notify_all();
            // What was worked out on the way, such as the templates that the files build on, is needed no more.
            if (queue.empty()) {
                own.prepared.clear();
                // Parsing leaves the worker's heap in pieces, which are given back while it waits.
                lock.unlock();
                GiveBackFreeMemory();
                lock.lock();
            }
        }
    }

    /// The templates that the objects of a list use, as a scene's build will want them: its objects are expanded only
    /// as they are built, and each template that one uses would be parsed then. An object that cannot be expanded is
    /// left for the main thread, which reports its mistake.
    std::vector<std::pair<std::string, Node>> TemplatesOf(const Node& list) {
        for (const Node& object : list.items) {
            if (object.IsMap()) {
                try {
                    own.ExpandObject(object);
                } catch (const ContentError&) {
                }
            }
        }
        std::vector<std::pair<std::string, Node>> templates;
        for (const std::string& path : own.used) {
            if (auto node = own.prepared.extract(path)) {
                templates.emplace_back(path, std::move(node.mapped()));
            }
        }
        return templates;
    }

    /// Used by the worker alone.
    Documents own;

    std::mutex mutex;
    std::condition_variable wakeUp;
    std::condition_variable finished;
    std::deque<const ContentFile*> queue;
    const ContentFile* current = nullptr;
    std::map<std::string, Prepared, std::less<>> results;
    std::set<std::string> includedHere;
    bool stopping = false;
    std::thread worker;
};

Documents::Documents() = default;
Documents::~Documents() = default;

void Documents::PrepareAhead(const std::vector<const ContentFile*>& files) {
    std::vector<const ContentFile*> wanted;
    for (const ContentFile* file : files) {
        if (file->extension == ".yaml" && !prepared.contains(file->path)) {
            wanted.push_back(file);
        }
    }
    if (!ahead) {
        ahead = std::make_unique<Ahead>();
    }
    ahead->Add(wanted);
}

void Documents::AwaitAhead() {
    if (ahead) {
        ahead->AwaitQueue();
    }
}

void Documents::Release(const ContentFile& file) {
    if (!used.contains(file.path)) {
        prepared.erase(file.path);
    }
}

void Documents::ReleaseAll() {
    prepared.clear();
    // The trees lie in pieces all over the heap.
    GiveBackFreeMemory();
}

Documents::Shape Documents::ShapeOf(const Node& document) {
    if (!document.IsMap()) {
        return Shape::List;
    }
    if (document.Find("assets")) {
        return Shape::Assets;
    }
    return document.Find("asset") ? Shape::Asset : Shape::Template;
}

const Node& Documents::Get(const ContentFile& file) {
    if (const auto found = prepared.find(file.path); found != prepared.end()) {
        return found->second;
    }
    if (ahead) {
        if (std::optional<Prepared> ready = ahead->Take(file, included)) {
            // What this thread has prepared meanwhile stays: it may be in use.
            for (auto& [path, document] : ready->templates) {
                prepared.try_emplace(path, std::move(document));
            }
            return prepared[file.path] = std::move(ready->document);
        }
    }
    preparing.insert(file.path);
    try {
        Node document = Prepare(file);
        preparing.erase(file.path);
        return prepared[file.path] = std::move(document);
    } catch (const ContentError&) {
        preparing.erase(file.path);
        throw;
    }
}

Node Documents::Prepare(const ContentFile& file) {
    Node document = ParseYaml(file.Read(), file.location);
    if (document.IsScalar()) {
        throw ContentError(document.source, "expected a list, an asset or an object");
    }
    SpliceIncludes(document);
    switch (ShapeOf(document)) {
    case Shape::Asset:
        return ExpandAsset(document);
    case Shape::Template: {
        Node object = ExpandObject(document);
        const Node* name = document.Find("name");
        object.Set("name", name ? *name : Node::Scalar(file.path.substr(file.path.rfind('/') + 1)));
        ListUnder(object, topOf).items.push_back(Node::Scalar(std::string(document.source.file)));
        return object;
    }
    case Shape::List:
    case Shape::Assets:
        break;
    }
    return document;
}

void Documents::SpliceIncludes(Node& node) {
    if (node.tag == "include") {
        node = {.kind = Node::Kind::List, .items = Included(node), .source = node.source};
        return;
    }
    for (auto item = node.items.begin(); item != node.items.end();) {
        if (node.IsList() && item->tag == "include") {
            auto more = Included(*item);
            item = node.items.insert(node.items.erase(item), std::move_iterator(more.begin()),
                                     std::move_iterator(more.end())) +
                   std::ssize(more);
        } else {
            SpliceIncludes(*item++);
        }
    }
}

// A list brings its items. Any other file of a folder brings its path, which a list of references then loads.
std::vector<Node> Documents::Included(const Node& reference) {
    const ContentFile* single = Content::Find(reference.text);
    const auto files =
        single && !preparing.contains(single->path) ? std::vector{single} : Content::Under(reference.text);
    if (files.empty() || reference.text.empty()) {
        throw ContentError(reference.source, single ? fmt::format("{} includes itself", reference.text)
                                                    : fmt::format("there is nothing at {} to include", reference.text));
    }
    std::vector<Node> items;
    const auto addPath = [&](std::string path) {
        items.push_back({.kind = Node::Kind::Text, .text = std::move(path), .source = reference.source});
    };
    for (const ContentFile* file : files) {
        if (preparing.contains(file->path)) {
            throw ContentError(reference.source, fmt::format("{} includes itself", file->path));
        }
        included.insert(file->path);
        const Node* document = file->extension == ".yaml" ? &Get(*file) : nullptr;
        if (document && ShapeOf(*document) == Shape::List) {
            items.insert(items.end(), document->items.begin(), document->items.end());
        } else if (document && ShapeOf(*document) == Shape::Assets) {
            for (const std::string& name : document->Find("assets")->keys) {
                addPath(file->path + "#" + name);
            }
        } else {
            addPath(file->path);
        }
    }
    return items;
}

const Node& Documents::Used(const Node& reference, Shape shape) {
    const ContentFile* file = Content::Find(reference.text);
    if (file && preparing.contains(file->path)) {
        throw ContentError(reference.source, fmt::format("{} uses itself", reference.text));
    }
    if (!file || file->extension != ".yaml" || ShapeOf(Get(*file)) != shape) {
        throw ContentError(reference.source, fmt::format("there is no {} {}",
                                                         shape == Shape::Asset ? "asset" : "template", reference.text));
    }
    used.insert(file->path);
    return Get(*file);
}

Node Documents::ExpandAsset(const Node& asset) {
    const Node* use = asset.Find("use");
    if (!use) {
        return asset;
    }
    Node expanded = Used(*use, Shape::Asset);
    Lay(expanded, asset);
    expanded.Erase("use");
    return expanded;
}

Node Documents::ExpandObject(const Node& object) {
    if (!object.IsMap()) {
        throw ContentError(object.source, "expected an object");
    }
    const Node* use = object.Find("use");
    Node expanded = use ? Used(*use, Shape::Template) : Node::EmptyMap();
    LayObject(expanded, object);
    return expanded;
}

void Documents::LayObject(Node& base, const Node& over) {
    Node own = Node::EmptyMap();
    own.source = over.source;
    for (std::size_t index = 0; index < over.keys.size(); ++index) {
        if (over.keys[index] != "use" && over.keys[index] != "children") {
            own.Set(over.keys[index], over.items[index]);
        }
    }
    Lay(base, own);

    const Node* children = over.Find("children");
    if (!children || children->IsNull()) {
        return;
    }
    if (!children->IsList()) {
        throw ContentError(children->source, "expected a list of objects");
    }
    const std::size_t inherited = ListUnder(base, "children").items.size();
    for (const Node& child : children->items) {
        LayChild(base, NameOf(child), child, inherited);
    }
}

// A child with the name of one that the template brought changes that one; a path as the name reaches further down.
void Documents::LayChild(Node& parent, std::string_view path, const Node& child, std::size_t inherited) {
    std::vector<Node>& siblings = ListUnder(parent, "children").items;
    const std::string name(path.substr(0, path.find('/')));
    const bool goesDeeper = name.size() < path.size();
    const auto last = goesDeeper ? siblings.end() : siblings.begin() + static_cast<std::ptrdiff_t>(inherited);
    const auto match = std::find_if(siblings.begin(), last, [&](const Node& other) { return NameOf(other) == name; });

    if (goesDeeper) {
        if (match == last) {
            throw ContentError(child.source, fmt::format("there is no child {}", name));
        }
        LayChild(*match, path.substr(name.size() + 1), child, ListUnder(*match, "children").items.size());
        return;
    }
    Node* placed = match == last ? nullptr : &*match;
    if (!placed) {
        placed = &siblings.emplace_back(ExpandObject(child));
    } else if (child.Find("use")) {
        *placed = ExpandObject(child);
    } else {
        LayObject(*placed, child);
    }
    if (!name.empty()) {
        placed->Set("name", Node::Scalar(name));
    }
}

} // namespace Engine
