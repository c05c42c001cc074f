/*
 * Makes objects from expanded nodes in two passes. Build attaches an object, reads its own keys,
 * builds its children and creates its components, but only notes where each component's fields are
 * written. Wire then reads those fields, and the paths in them go through Resolve and FindObject,
 * which start from the owner that Wire has set. Every Build must therefore come before Wire, and
 * the nodes must outlast both, since the builder keeps pointers into them.
 */
#include "engine/assets/ObjectBuilder.h"

#include "engine/assets/Documents.h"

#include <fmt/core.h>

namespace Engine {
namespace {

/// The corners that a named anchor stands for; the point ones name pivots too.
const std::map<std::string_view, Rect> namedAnchors{
    {"top-left", {{0, 1}, {0, 1}}},      {"top", {{0.5, 1}, {0.5, 1}}},        {"top-right", {{1, 1}, {1, 1}}},
    {"left", {{0, 0.5}, {0, 0.5}}},      {"center", {{0.5, 0.5}, {0.5, 0.5}}}, {"right", {{1, 0.5}, {1, 0.5}}},
    {"bottom-left", {{0, 0}, {0, 0}}},   {"bottom", {{0.5, 0}, {0.5, 0}}},     {"bottom-right", {{1, 0}, {1, 0}}},
    {"stretch", {{0, 0}, {1, 1}}},       {"stretch-x", {{0, 0.5}, {1, 0.5}}},  {"stretch-y", {{0.5, 0}, {0.5, 1}}},
    {"stretch-top", {{0, 1}, {1, 1}}},   {"stretch-bottom", {{0, 0}, {1, 0}}}, {"stretch-left", {{0, 0}, {0, 1}}},
    {"stretch-right", {{1, 0}, {1, 1}}},
};

/// What content writes under `rect`.
struct WrittenRect {
    static void Describe(Type<WrittenRect>& type) {
        type.Field("anchor", &WrittenRect::anchor)
            .Field("pivot", &WrittenRect::pivot)
            .Field("at", &WrittenRect::at)
            .Field("size", &WrittenRect::size)
            .Field("margin", &WrittenRect::margin);
    }

    // Anchor, pivot and margin stay nodes because each can be written in several forms, which
    // ReadAnchor and ReadMargin tell apart.
    Node anchor;
    Node pivot;
    Vec2 at;
    Vec2 size;
    Node margin;
};

// A list of two is a point, any other list a whole Rect, and nothing written means the center.
// Pivots are read here too, and only the center of the result counts for them. An unknown name is
// reported and gives an empty Rect, so that reading can go on.
Rect ReadAnchor(const Node& node, Reader& reader) {
    if (node.IsList() && node.items.size() == 2) {
        return Rect::Around(LoadValue<Vec2>(node, reader), {});
    }
    if (node.IsList()) {
        return LoadValue<Rect>(node, reader);
    }
    const auto named = namedAnchors.find(node.IsNull() ? "center" : std::string_view(node.text));
    if (named == namedAnchors.end()) {
        reader.Report(node, fmt::format("unknown anchor {}", node.text));
        return {};
    }
    return named->second;
}

/// One number, or left, top, right and bottom; as the insets of the lower and of the upper corner.
Rect ReadMargin(const Node& node, Reader& reader) {
    if (!node.IsList()) {
        const Vec2 all = node.IsNull() ? Vec2{} : LoadValue<Vec2>(node, reader);
        return {all, all};
    }
    const auto sides = LoadValue<std::vector<float>>(node, reader);
    if (sides.size() != 4) {
        reader.Report(node, "expected [left, top, right, bottom]");
        return {};
    }
    // [1, 2, 3, 4] becomes {1, 4} for left and bottom and {3, 2} for right and top, because y
    // grows upwards.
    return {{sides[0], sides[3]}, {sides[2], sides[1]}};
}

Anchoring ReadAnchoring(const Node& node, Reader& reader) {
    const auto written = LoadValue<WrittenRect>(node, reader);
    const Rect anchor = ReadAnchor(written.anchor, reader);
    const Rect margin = ReadMargin(written.margin, reader);
    Anchoring result{anchor.min, anchor.max, ReadAnchor(written.pivot, reader).Center(), written.at, written.size};
    // Along an axis that stretches, the margins say how large it is.
    for (int axis = 0; axis < 2; ++axis) {
        // For "stretch-x" with margins [10, 0, 30, 0] and a pivot of 0.5, the size delta in x is
        // -10 - 30 = -40, and the offset grows by 10 + -40 * 0.5 = -10. A size written for such an
        // axis is replaced, while its at is added to. Along an axis that does not stretch, the
        // margins have no effect.
        if (anchor.min[axis] != anchor.max[axis]) {
            result.sizeDelta[axis] = -margin.min[axis] - margin.max[axis];
            result.offset[axis] += margin.min[axis] + result.sizeDelta[axis] * result.pivot[axis];
        }
    }
    return result;
}

} // namespace

Object& ObjectBuilder::Build(const Node& node) {
    // Only objects without a parent are listed, as a path with a leading slash begins at one of
    // them.
    return *tops.emplace_back(&Build(node, nullptr));
}

Object& ObjectBuilder::Build(const Node& node, Object* parent) {
    Object& object = Object::Attach(std::make_unique<Object>(""), parent, &scene);
    object.SetOrigin(node.source);
    for (std::size_t index = 0; index < node.keys.size(); ++index) {
        ReadKey(object, node.keys[index], node.items[index]);
    }
    // Both checks wait until all keys are read, because the keys may come in any order.
    if (object.name.empty()) {
        Report(node, "an object needs a name");
    }
    if (object.anchoring && node.Find("at")) {
        Report(*node.Find("at"), "an object with a rect is placed by the rect's own at");
    }
    return object;
}

void ObjectBuilder::ReadKey(Object& object, const std::string& key, const Node& value) {
    // The type of the member picks the codec, and this builder is the reader to which the codec
    // reports.
    const auto read = [&]<class T>(T& target) { Codec<T>::Load(target, value, *this); };
    if (key == "name") {
        read(object.name);
    } else if (key == "active") {
        read(object.active);
    } else if (key == "tag") {
        read(object.tag);
    } else if (key == "layer") {
        read(object.layer);
    } else if (key == "at") {
        read(object.position);
    } else if (key == "z") {
        read(object.depth);
    } else if (key == "scale") {
        read(object.scale);
    } else if (key == "rotation") {
        read(object.rotation);
    } else if (key == "rect") {
        object.anchoring = ReadAnchoring(value, *this);
    } else if (key == Documents::topOf) {
        // Only the pointer is kept. FindObject reads the file names from it to find where a "$"
        // path starts.
        topOf[&object] = &value;
    } else if (key == "children") {
        for (const Node& child : value.items) {
            Build(child, &object);
        }
    } else if (key != "components") {
        // Past this test only "components" is left, and its value must be a map from class names
        // to fields.
        Report(value, fmt::format("an object has no {}", key));
    } else if (Detail::Expect(Node::Kind::Map, value, *this)) {
        for (std::size_t index = 0; index < value.keys.size(); ++index) {
            AddComponent(object, value.keys[index], value.items[index]);
        }
    }
}

void ObjectBuilder::AddComponent(Object& object, const std::string& key, const Node& fields) {
    // "AudioSource#2" is a second one of the class.
    auto instance = Types::Create(key.substr(0, key.find('#')), fields, *this);
    if (dynamic_cast<Component*>(instance.get())) {
        Component& component = object.Attach(std::unique_ptr<Component>(static_cast<Component*>(instance.release())));
        // The fields wait for Wire, since a path in them may name an object that is not built yet.
        unwired.emplace_back(&component, &fields);
    } else if (instance) {
        Report(fields, key + " is no component");
    }
}

void ObjectBuilder::Wire() {
    for (const auto& [component, written] : unwired) {
        // Relative and "$" paths in the fields start from this object, so it must be set before
        // anything is read.
        owner = &component->Owner();
        // A copy, because the two keys that are handled here are taken out before the component
        // sees its fields, while the written node stays whole.
        Node fields = *written;
        if (const Node* enabled = fields.Find("enabled")) {
            component->SetEnabled(LoadValue<bool>(*enabled, *this));
        }
        if (const Node* order = fields.Find("startOrder")) {
            component->SetStartOrder(LoadValue<int>(*order, *this));
        }
        fields.Erase("enabled");
        fields.Erase("startOrder");
        component->LoadFields(fields, *this);
    }
}

Tracked* ObjectBuilder::Resolve(const Node& node, const RefTarget& target) {
    // Assets and anything tagged as a template come from other files, so the content reader finds
    // them. The rest are paths to objects that this builder has made.
    if (target.kind == RefTarget::Kind::Asset || node.tag == "template") {
        return ContentReader::Resolve(node, target);
    }
    Object* object = node.IsScalar() ? FindObject(node) : nullptr;
    if (!object) {
        Report(node, fmt::format("there is no object {} from {}", node.ToString(), owner->Path()));
        return nullptr;
    }
    return Pick(*object, node, target);
}

// "/Hud/Promote" starts at the top of the scene, "$/Panel" at the top of the template that the path is written in, and
// any other path at the component's own object.
Object* ObjectBuilder::FindObject(const Node& node) const {
    const std::string_view path = node.text;
    // Drops one leading slash, so that "/Panel", left over from "$/Panel", is looked up as
    // "Panel".
    const auto below = [](const Object& start, std::string_view rest) {
        return start.FindChild(rest.substr(rest.starts_with('/') ? 1 : 0)).Get();
    };
    if (path.starts_with('/')) {
        // For "/Hud/Promote" the next slash is at 4, so the name is the 3 characters "Hud" and
        // "/Promote" is left. For "/Hud" there is no next slash, and substr cuts the huge count
        // down to the end of the text. Of two top objects with the same name, the first built is
        // taken.
        const std::string_view name = path.substr(1, path.find('/', 1) - 1);
        const auto top = std::ranges::find(tops, name, &Object::name);
        return top == tops.end() ? nullptr : below(**top, path.substr(1 + name.size()));
    }
    if (!path.starts_with('$')) {
        return below(*owner, path);
    }
    // The file that counts is the one in which the path was written, not the one that uses the
    // template. The walk goes up from the owner past the tops of other files to the nearest object
    // that lists this file. If none does, the null makes Resolve report the path.
    for (const Object* start = owner; start; start = start->parent) {
        const auto files = topOf.find(start);
        if (files != topOf.end() && std::ranges::count(files->second->items, node.source.file, &Node::text) > 0) {
            return below(*start, path.substr(1));
        }
    }
    return nullptr;
}

} // namespace Engine
