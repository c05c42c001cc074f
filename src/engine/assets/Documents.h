#pragma once

#include "engine/assets/Content.h"
#include "engine/core/Node.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

/// The content's YAML files, each parsed once, with every `!include` and `use:` worked in. Mistakes throw a
/// ContentError.
class Documents {
public:
    /// What a file holds, told by its shape.
    enum class Shape {
        /// A list: a scene, or items for another file to include.
        List,
        /// A map with `asset: ClassName`.
        Asset,
        /// A map with `assets:`, which names several.
        Assets,
        /// Any other map: an object.
        Template,
    };

    /// The key under which an expanded object lists the files of which it is the top object.
    static constexpr std::string_view topOf = "$topOf";

    static Shape ShapeOf(const Node& document);

    Documents();
    ~Documents();
    Documents(const Documents&) = delete;
    Documents& operator=(const Documents&) = delete;

    const Node& Get(const ContentFile& file);
    /// Has these files parsed and worked out on a thread of their own, in this order, so that getting one later costs
    /// this thread no parsing; of a list, such as a scene, the templates that its objects use come too. One that is
    /// under way when it is wanted is waited for.
    void PrepareAhead(const std::vector<const ContentFile*>& files);
    /// Waits until every file asked for ahead is prepared.
    void AwaitAhead();
    /// A written object laid over the template that it uses, and so all its children.
    Node ExpandObject(const Node& object);
    /// A written asset laid over the asset that it uses.
    Node ExpandAsset(const Node& asset);

    bool WasIncluded(const ContentFile& file) const { return included.contains(file.path); }
    /// Once what a file holds has been built, a template or a single asset, its expanded document need not stay,
    /// unless other files use it: it is prepared again if one does later.
    void Release(const ContentFile& file);
    /// Lets go of every expanded document.
    void ReleaseAll();
    /// Whether the file's expanded document is kept.
    bool IsHeld(std::string_view path) const { return prepared.contains(path); }

private:
    class Ahead;
    /// A file prepared on the worker, with the templates that were prepared there for it.
    struct Prepared {
        Node document;
        std::vector<std::pair<std::string, Node>> templates;
    };

    Node Prepare(const ContentFile& file);
    void SpliceIncludes(Node& node);
    std::vector<Node> Included(const Node& reference);
    const Node& Used(const Node& reference, Shape shape);
    void LayObject(Node& base, const Node& over);
    void LayChild(Node& parent, std::string_view path, const Node& child, std::size_t inherited);

    std::map<std::string, Node, std::less<>> prepared;
    std::set<std::string> preparing;
    std::set<std::string> included;
    std::unique_ptr<Ahead> ahead;
    /// The files that others have used.
    std::set<std::string, std::less<>> used;
};

} // namespace Engine
