#pragma once

#include "engine/assets/ContentReader.h"
#include "engine/scene/Object.h"

#include <unordered_map>

namespace Engine {

/// Makes the objects of one scene or template from their expanded documents. All objects and components exist before
/// any field is read, so that a path can lead anywhere.
class ObjectBuilder final : ContentReader {
public:
    explicit ObjectBuilder(Scene& scene) : scene(scene) {}

    /// Adds a top object. The node must last until Wire has run.
    Object& Build(const Node& node);
    /// Reads the fields of all components.
    void Wire();

private:
    Tracked* Resolve(const Node& node, const RefTarget& target) override;
    Object* FindObject(const Node& node) const;

    Object& Build(const Node& node, Object* parent);
    void ReadKey(Object& object, const std::string& key, const Node& value);
    void AddComponent(Object& object, const std::string& key, const Node& fields);

    Scene& scene;
    std::vector<Object*> tops;
    /// For the objects that a template file begins with: the names of those files.
    std::unordered_map<const Object*, const Node*> topOf;
    std::vector<std::pair<Component*, const Node*>> unwired;
    /// The object whose component is being read.
    Object* owner = nullptr;
};

} // namespace Engine
