/*
 * Copies a subtree in two passes: CopyShape builds the twin objects and components and pairs each
 * with its original, then Run copies the component fields through the same copier. The copy is
 * attached, placed and only then activated, so its first callbacks find fields and position in
 * order. The pairs belong to one run, so Instantiate makes a new Copying for each call.
 */
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace Engine {

/// One copy of a subtree. The whole shape is made before any field is copied, so that references can follow the copy.
class Copying {
public:
    Object& Run(const Object& original, Object* parent, std::optional<Vec2> position) {
        auto shape = CopyShape(original);
        for (const auto& [from, to] : pairs) {
            to->CopyFields(*from, copier);
        }
        shape->name += "(Clone)";
        Object& copy = Object::Attach(std::move(shape), parent, &World::Current().MainScene());
        if (position) {
            // A world position is converted through the parent, so this has to follow Attach.
            copy.SetPosition(*position);
        }
        copy.RefreshActivity();
        return copy;
    }

private:
    std::unique_ptr<Object> CopyShape(const Object& original) {
        // The callbacks come before anything of this object is read. They run inside a loop over
        // its components, so they must not add or remove any here.
        for (const auto& component : original.components) {
            component->OnBeforeCopy();
        }
        auto copy = std::make_unique<Object>(original.name);
        copier.Pair(original, *copy);
        copy->SetOrigin(original.Origin());
        copy->tag = original.tag;
        copy->layer = original.layer;
        copy->active = original.active;
        copy->position = original.position;
        copy->scale = original.scale;
        copy->rotation = original.rotation;
        copy->depth = original.depth;
        copy->anchoring = original.anchoring;
        for (const auto& component : original.components) {
            Component& twin = copy->AttachTwinOf(*component);
            copier.Pair(*component, twin);
            pairs.emplace_back(component.get(), &twin);
        }
        for (const auto& child : original.children) {
            Object::Attach(CopyShape(*child), copy.get(), nullptr);
        }
        return copy;
    }

    Copier copier;
    std::vector<std::pair<const Component*, Component*>> pairs;
};

Component& Object::AttachTwinOf(const Component& original) {
    Component& twin =
        Attach(std::unique_ptr<Component>(static_cast<Component*>(original.Description().Create().release())));
    // The created, running and started flags are not taken over: the twin goes through its own
    // life from the beginning.
    twin.enabled = original.enabled;
    twin.startOrder = original.startOrder;
    return twin;
}

Ref<Object> Instantiate(const Ref<Object>& original, const Ref<Object>& parent, std::optional<Vec2> position) {
    return Copying().Run(*original, parent.Get(), position);
}

} // namespace Engine
