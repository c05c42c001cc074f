#pragma once

#include "engine/core/Type.h"
#include "engine/scene/Anchoring.h"
#include "engine/scene/Component.h"

#include <span>

namespace Engine {

struct Scene;

/// Whether a search also looks at inactive objects.
enum class Include { ActiveOnly, Inactive };

/// What stays the same when an object gets another parent.
enum class Keep { WorldPlace, LocalPlace };

/// A named place in a scene or template, with components and ordered children. An interface object also has a
/// rectangle, anchored in its parent's.
class Object final : public Described {
public:
    static void Describe(Type<Object>& type);

    /// A new, active and empty object; without a parent, at the top of the main scene.
    static Ref<Object> Create(std::string name, const Ref<Object>& parent = {});

    /// For the engine: objects belong to their parent or scene.
    explicit Object(std::string name) : name(std::move(name)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    /// Its own layer, or else its parent's; "Default" when none has one.
    const std::string& Layer() const;
    void SetLayer(std::string value) { layer = std::move(value); }
    /// The names from the top of the scene down to it: "/Hud/Promote".
    std::string Path() const;
    std::string Whereabouts() const override { return Path(); }

    /// Its own flag.
    bool IsActive() const { return active; }
    /// Whether it and all its ancestors are active, in a scene that is running. Never true in a template.
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    // The tree.

    Ref<Object> Parent() const { return parent; }
    /// Null at the top. For the engine's own walks, which keep nothing.
    Object* ParentPointer() const { return parent; }
    /// Makes it the last child; with an empty parent, a top object of its scene.
    void SetParent(const Ref<Object>& newParent, Keep keep = Keep::WorldPlace);
    /// True of the object itself too.
    bool IsWithin(const Object& ancestor) const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    Ref<Object> Child(int index) const { return children[index].get(); }
    /// A copy of the list, safe to change the tree under.
    List<Ref<Object>> Children() const;
    /// The list itself, for walks that call no game code.
    std::span<const std::unique_ptr<Object>> ChildSpan() const { return children; }
    /// A descendant by names, active or not: "Bar/Fill". ".." is the parent, and "" or "." the object itself.
    Ref<Object> FindChild(std::string_view path) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
    /// Moves a top object out of its scene, so that it outlives scene loads.
    void KeepAcrossScenes();

    // Its place. Angles are degrees, anticlockwise.

    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 value);
    Vec2 LocalScale() const { return scale; }
    void SetLocalScale(Vec2 value);
    float LocalRotation() const { return rotation; }
    void SetLocalRotation(float degrees);
    Vec2 Position() const { return ToWorld().origin; }
    void SetPosition(Vec2 value);
    /// The third coordinate, which a flat game only carries along.
    float Depth() const { return depth; }
    void SetDepth(float value) { depth = value; }
    /// From its own coordinates to its parent's, and to the world's.
    Affine ToParent() const { return Affine::From(LocalPosition(), rotation, scale); }
    const Affine& ToWorld() const;

    // Its rectangle. Setting any of these gives it one.

    bool HasRect() const { return anchoring.has_value(); }
    Anchoring Anchors() const { return anchoring.value_or(Anchoring{}); }
    void SetAnchors(const Anchoring& value);
    Vec2 AnchoredPosition() const { return anchoring ? anchoring->offset : position; }
    void SetAnchoredPosition(Vec2 value);
    Vec2 Size() const { return LocalRect().Size(); }
    void SetSize(Vec2 value);
    /// In its own coordinates; a point at the origin when it has no rectangle.
    const Rect& LocalRect() const;
    Rect WorldRect() const { return ToWorld().Bounds(LocalRect()); }

    // Components. T is a class or an interface. Searches go in tree order and always look at this object itself.

    /// Created and activated within the call, if the object is active.
    template <class T>
    Ref<T> Add() {
        TypeOf<T>();
        return static_cast<T&>(Add(std::make_unique<T>()));
    }
    Component& Add(std::unique_ptr<Component> component);
    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    template <class T>
    Ref<T> Get() const {
        return dynamic_cast<T*>(First(Is<T>));
    }
    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> existing = Get<T>();
        return existing ? existing : Add<T>();
    }
    template <class T>
    List<Ref<T>> GetAll() const {
        List<Ref<T>> found;
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                found.push_back(match);
            }
        }
        return found;
    }
    template <class T>
    Ref<T> FindInChildren(Include include = Include::ActiveOnly) const {
        return dynamic_cast<T*>(FirstBelow(Is<T>, include));
    }
    template <class T>
    List<Ref<T>> FindAllInChildren(Include include = Include::ActiveOnly) const {
        List<Ref<T>> found;
        Walk(include, [&](Object& object) {
            for (Ref<T>& match : object.GetAll<T>()) {
                found.push_back(std::move(match));
            }
        });
        return found;
    }
    template <class T>
    Ref<T> FindInParents(Include include = Include::ActiveOnly) const {
        return dynamic_cast<T*>(FirstAbove(Is<T>, include));
    }

    /// Visits this object and its descendants, parents first. The visit must leave the tree alone.
    void Walk(Include include, const std::function<void(Object&)>& visit) const;

private:
    friend class Copying;
    friend class ObjectBuilder;
    friend class World;
    friend void Destroy(const Ref<Object>& object);
    friend void DestroyComponent(const Ref<Component>& component);

    using Matcher = bool (*)(const Component&);
    using Owned = List<std::unique_ptr<Object>>;

    template <class T>
    static bool Is(const Component& component) {
        return dynamic_cast<const T*>(&component) != nullptr;
    }
    Component* First(Matcher matches) const;
    Component* FirstBelow(Matcher matches, Include include) const;
    Component* FirstAbove(Matcher matches, Include include) const;

    Owned& Siblings() const;
    std::unique_ptr<Object> Detach();
    /// Puts the object last under `parent`, or with none at the top of `scene`. No callback runs.
    static Object& Attach(std::unique_ptr<Object> object, Object* parent, Scene* scene);
    /// No callback runs.
    Component& Attach(std::unique_ptr<Component> component);
    /// A new component of the same class, with the same flags and no field copied yet.
    Component& AttachTwinOf(const Component& original);
    Scene& HomeScene() const;

    /// Brings the active flags of the subtree up to date, then makes the callbacks.
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void DestroyNow();
    void Remove(Component& component);

    Rect ParentRect() const { return parent ? parent->LocalRect() : Rect{}; }
    void Moved();
    void Place() const;

    std::string name;
    std::string tag;
    std::string layer;
    Object* parent = nullptr;
    /// Set on top objects only.
    Scene* scene = nullptr;
    Owned children;
    List<std::unique_ptr<Component>> components;

    /// Unused while there is an anchoring, which says where the object is.
    Vec2 position;
    Vec2 scale{1, 1};
    float rotation = 0;
    float depth = 0;
    std::optional<Anchoring> anchoring;
    mutable Affine toWorld;
    mutable Rect localRect;
    mutable bool placed = false;

    bool active = true;
    bool activeInHierarchy = false;
    bool dying = false;
};

/// Deactivates the subtree and takes it out of the scene at once; its memory goes at the end of the frame. Destroying
/// nothing, or something twice, does nothing.
void Destroy(const Ref<Object>& object);
/// The same for one component; its object stays.
void DestroyComponent(const Ref<Component>& component);

/// Copies a template or a live subtree as "<name>(Clone)", keeping its local place unless a world position is given.
/// The copy is created and activated within the call.
Ref<Object> Instantiate(const Ref<Object>& original, const Ref<Object>& parent = {},
                        std::optional<Vec2> position = std::nullopt);

/// Copies the component's object, and gives the copy's component.
template <std::derived_from<Component> T>
Ref<T> Instantiate(const Ref<T>& original, const Ref<Object>& parent = {},
                   std::optional<Vec2> position = std::nullopt) {
    return Instantiate(Ref<Object>(original->Owner()), parent, position)->template Get<T>();
}

} // namespace Engine
