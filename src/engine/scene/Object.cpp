/*
 * Keeps the tree in which a parent or a scene owns its objects, and derives activity and world
 * placement from it. Detach and Attach only move ownership and links; RefreshActivity then brings
 * the active flags up to date and makes the callbacks. World transforms and rectangles are worked
 * out by Place when asked for and forgotten by Moved. Destruction deactivates first, while the
 * object is still in the tree, then marks the subtree and hands it to the world.
 */
#include "engine/scene/Object.h"

#include "engine/core/Log.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

#include <stdexcept>

namespace Engine {

void Object::Describe(Type<Object>& type) {
    type.State("name", &Object::name)
        .State("active", &Object::active)
        .State("position", &Object::Position)
        .State("scale", &Object::scale)
        .State("size", &Object::Size)
        .State("childCount", &Object::ChildCount)
        .Method("SetActive", &Object::SetActive)
        .Method("Destroy", &Object::DestroyNow);
}

Ref<Object> Object::Create(std::string name, const Ref<Object>& parent) {
    Object& object = Attach(std::make_unique<Object>(std::move(name)), parent.Get(), &World::Current().MainScene());
    object.RefreshActivity();
    return object;
}

const std::string& Object::Layer() const {
    // Static because a reference to it is returned.
    static const std::string defaultLayer = "Default";
    if (!layer.empty()) {
        return layer;
    }
    return parent ? parent->Layer() : defaultLayer;
}

std::string Object::Path() const {
    return (parent ? parent->Path() : "") + "/" + name;
}

void Object::SetActive(bool value) {
    if (!dying && std::exchange(active, value) != value) {
        RefreshActivity();
    }
}

void Object::RefreshActivity() {
    // The flags of the whole subtree change before the first callback, so a callback sees the new
    // state wherever it looks. The plain pointers outlive a removal made by a callback because
    // buried components are kept until the end of the frame; Reconcile then finds such a component
    // already stopped.
    std::vector<Component*> affected;
    SpreadActivity(affected);
    if (!activeInHierarchy && !affected.empty()) {
        Scheduler::Current().StopInactive();
    }
    for (Component* component : affected) {
        component->Reconcile();
    }
}

void Object::SpreadActivity(std::vector<Component*>& affected) {
    // The parent's flag already sums up all ancestors, so parents must be brought up to date
    // before their children.
    const bool now = active && !dying && (parent ? parent->activeInHierarchy : scene->running);
    // Descendants depend on this flag and their own, so when it stays the same the subtree needs
    // no visit. An object switched off by itself is passed over when its parent goes inactive.
    if (std::exchange(activeInHierarchy, now) == now) {
        return;
    }
    for (const auto& component : components) {
        affected.push_back(component.get());
    }
    for (const auto& child : children) {
        child->SpreadActivity(affected);
    }
}

void Object::SetParent(const Ref<Object>& newParent, Keep keep) {
    Object* target = newParent.Get();
    if (dying) {
        return;
    }
    // IsWithin is also true of the object itself, so this refuses an object as its own parent too.
    if (target && target->IsWithin(*this)) {
        throw std::invalid_argument(Path() + " cannot become its own descendant");
    }
    // Place and scene are read first, because Attach overwrites the links they are derived from.
    const Affine before = ToWorld();
    Scene& home = HomeScene();
    Attach(Detach(), target, &home);
    // If the new parent's transform has no inverse, the local values stay as they are and the
    // world place is not kept.
    if (const auto fromWorld = target ? target->ToWorld().Inverse() : Affine{}; fromWorld && keep == Keep::WorldPlace) {
        const Affine local = *fromWorld * before;
        // A mirrored object stays upright and mirrored, rather than turning half round.
        const bool mirrored = local.xAxis.x * local.yAxis.y < local.xAxis.y * local.yAxis.x;
        scale = {glm::length(local.xAxis) * (mirrored ? -1.0F : 1.0F), glm::length(local.yAxis)};
        // The angle is taken from the y axis, since only the x scale carries the mirroring. With
        // xAxis (-1, 0) and yAxis (0, 1) the scale is (-1, 1) and the angle 0; the x axis would
        // have given 180.
        rotation = glm::degrees(std::atan2(-local.yAxis.x, local.yAxis.y));
        SetLocalPosition(local.origin);
        Moved();
    }
    RefreshActivity();
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

List<Ref<Object>> Object::Children() const {
    List<Ref<Object>> copy;
    for (const auto& child : children) {
        copy.push_back(child.get());
    }
    return copy;
}

Ref<Object> Object::FindChild(std::string_view path) const {
    auto* object = const_cast<Object*>(this);
    while (object && !path.empty()) {
        // For "Bar/Fill" the first step is "Bar" and four characters go, leaving "Fill". No slash
        // is left then, so the step is the whole rest, and std::min keeps the removal within it. A
        // leading slash gives an empty step, which looks for a child with an empty name.
        const std::string_view step = path.substr(0, path.find('/'));
        path.remove_prefix(std::min(path.size(), step.size() + 1));
        if (step == "..") {
            object = object->parent;
        } else if (step != ".") {
            const auto found = std::ranges::find(object->children, step, &Object::name);
            object = found == object->children.end() ? nullptr : found->get();
        }
    }
    return object;
}

int Object::SiblingIndex() const {
    const Owned& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (!dying) {
        Owned& siblings = Siblings();
        auto self = Detach();
        // The index counts without the object itself, which is already out of the list. Moving A
        // to 2 in A, B, C leaves B, C and gives B, C, A; larger values are clamped to the same
        // place.
        siblings.insert(siblings.begin() + std::clamp(index, 0, siblings.Count()), std::move(self));
    }
}

void Object::KeepAcrossScenes() {
    if (parent) {
        Log::Warning("{}: only a top object can outlive its scene", Path());
    } else if (!dying) {
        Attach(Detach(), nullptr, &World::Current().LastingScene());
    }
}

Object::Owned& Object::Siblings() const {
    return parent ? parent->children : scene->objects;
}

std::unique_ptr<Object> Object::Detach() {
    // The object keeps its old parent and scene links until Attach replaces them.
    return Siblings().Take(SiblingIndex());
}

Object& Object::Attach(std::unique_ptr<Object> object, Object* parent, Scene* scene) {
    object->parent = parent;
    object->scene = parent ? nullptr : scene;
    object->Moved();
    // Siblings chooses the list by the links set above, so they must be set first.
    Owned& siblings = object->Siblings();
    return *siblings.emplace_back(std::move(object));
}

Scene& Object::HomeScene() const {
    return parent ? parent->HomeScene() : *scene;
}

Vec2 Object::LocalPosition() const {
    return anchoring ? anchoring->Base(ParentRect()) + anchoring->offset : position;
}

void Object::SetLocalPosition(Vec2 value) {
    Vec2& stored = anchoring ? anchoring->offset : position;
    if (anchoring) {
        // Undoes what LocalPosition adds: with the base at (100, 50), a local position of (120,
        // 50) is stored as the offset (20, 0).
        value -= anchoring->Base(ParentRect());
    }
    if (std::exchange(stored, value) != value) {
        Moved();
    }
}

void Object::SetLocalScale(Vec2 value) {
    if (std::exchange(scale, value) != value) {
        Moved();
    }
}

void Object::SetLocalRotation(float degrees) {
    if (std::exchange(rotation, degrees) != degrees) {
        Moved();
    }
}

void Object::SetPosition(Vec2 value) {
    if (!parent) {
        // Without a parent, local and world position are the same. Below a parent whose transform
        // has no inverse, the call changes nothing.
        SetLocalPosition(value);
    } else if (const auto fromWorld = parent->ToWorld().Inverse()) {
        SetLocalPosition(*fromWorld * value);
    }
}

const Affine& Object::ToWorld() const {
    Place();
    return toWorld;
}

const Rect& Object::LocalRect() const {
    Place();
    return localRect;
}

void Object::SetAnchors(const Anchoring& value) {
    if (anchoring != value) {
        anchoring = value;
        Moved();
    }
}

void Object::SetAnchoredPosition(Vec2 value) {
    Anchoring changed = Anchors();
    changed.offset = value;
    SetAnchors(changed);
}

void Object::SetSize(Vec2 value) {
    Anchoring changed = Anchors();
    // An object without a rectangle gets default anchors here, so its present position is carried
    // over as the offset.
    changed.offset = AnchoredPosition();
    // Only the part that the anchors do not span is stored: in a parent 200 wide, anchors from 0
    // to 1 and a width of 180 give -20. When both anchors coincide it is the size itself.
    changed.sizeDelta = value - ParentRect().Size() * (changed.anchorMax - changed.anchorMin);
    SetAnchors(changed);
}

// A child is only ever placed after its parent, so below an object that is not placed there is nothing to forget.
void Object::Moved() {
    if (std::exchange(placed, false)) {
        for (const auto& child : children) {
            child->Moved();
        }
    }
}

void Object::Place() const {
    if (placed) {
        return;
    }
    // Asking the parent places it first, which is the order Moved relies on.
    toWorld = parent ? parent->ToWorld() * ToParent() : ToParent();
    if (anchoring) {
        const Vec2 size = anchoring->Size(ParentRect());
        // The pivot is the origin: size (100, 40) with pivot (0.5, 0) reaches from (-50, 0) to
        // (50, 40).
        localRect = {-size * anchoring->pivot, size * (1.0F - anchoring->pivot)};
    }
    placed = true;
}

Component& Object::Add(std::unique_ptr<Component> component) {
    Component& added = Attach(std::move(component));
    added.Reconcile();
    return added;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    component->owner = this;
    return *components.emplace_back(std::move(component));
}

Component* Object::First(Matcher matches) const {
    const auto found = std::ranges::find_if(components, [&](const auto& component) { return matches(*component); });
    return found == components.end() ? nullptr : found->get();
}

Component* Object::FirstBelow(Matcher matches, Include include) const {
    Component* found = First(matches);
    for (auto child = children.begin(); !found && child != children.end(); ++child) {
        // Tests the object's own flag, so an active-only search still works in a template, where
        // nothing is active in the hierarchy.
        if ((*child)->active || include == Include::Inactive) {
            found = (*child)->FirstBelow(matches, include);
        }
    }
    return found;
}

Component* Object::FirstAbove(Matcher matches, Include include) const {
    Component* found = First(matches);
    for (const Object* above = parent; !found && above; above = above->parent) {
        // An inactive ancestor is skipped, but the search goes on above it; FirstBelow leaves out
        // the whole branch.
        if (above->active || include == Include::Inactive) {
            found = above->First(matches);
        }
    }
    return found;
}

void Object::Walk(Include include, const std::function<void(Object&)>& visit) const {
    visit(const_cast<Object&>(*this));
    for (const auto& child : children) {
        if (child->active || include == Include::Inactive) {
            child->Walk(include, visit);
        }
    }
}

void Object::DestroyNow() {
    if (std::exchange(dying, true)) {
        return;
    }
    // With `dying` set this switches the subtree off. It runs before anything is marked destroyed,
    // so OnDeactivated still finds its objects in the tree.
    RefreshActivity();
    // A callback may have destroyed an ancestor, which then took this object along.
    if (IsDestroyed()) {
        return;
    }
    Walk(Include::Inactive, [](Object& object) {
        object.dying = true;
        object.MarkDestroyed();
        for (const auto& component : object.components) {
            // Keeps a component that was never created from being created now, and stops new
            // routines from starting.
            component->dying = true;
            component->MarkDestroyed();
        }
    });
    World::Current().Bury(Detach());
}

void Object::Remove(Component& component) {
    if (std::exchange(component.dying, true)) {
        return;
    }
    // The object may stay active, so its routines would not end by deactivation and are stopped
    // here.
    component.StopAllRoutines();
    component.Reconcile();
    component.MarkDestroyed();
    // Searched for only after Reconcile, whose callback may have changed the list and with it the
    // index.
    const auto found = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    World::Current().Bury(components.Take(static_cast<int>(found - components.begin())));
}

void Destroy(const Ref<Object>& object) {
    if (object) {
        object->DestroyNow();
    }
}

void DestroyComponent(const Ref<Component>& component) {
    if (component) {
        component->Owner().Remove(*component);
    }
}

} // namespace Engine
