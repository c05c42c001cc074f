/*
 * Turns a controller's described fields into the graph that animators play, and tests whether a
 * name exists among the loaded controllers. `Describe` ties the written fields to members, and
 * `OnLoaded` later reads them into `graph` and adds the controller to `loaded`. Both name tests
 * search that list, so they know a state or parameter only once a controller that has it is
 * loaded.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/GraphReader.h"
#include "engine/assets/Checks.h"
#include "engine/assets/ContentReader.h"
#include "engine/core/RunLocal.h"

#include <fmt/core.h>

namespace Engine {
namespace {

RunLocal<List<Ref<AnimatorController>>> loaded;

std::string TestParameterName(std::string_view name) {
    const bool known = std::ranges::any_of(
        *loaded, [&](const auto& controller) { return controller->Graph().parameters.Contains(name); });
    return known ? "" : fmt::format("no animator listens for {}", name);
}

} // namespace

int AnimatorLayer::Find(std::string_view state) const {
    const auto found = std::ranges::find(states, state, &AnimatorState::name);
    return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

void AnimatorController::Describe(Type<AnimatorController>& type) {
    type.Field("start", &AnimatorController::start)
        .Field("any", &AnimatorController::any)
        .Field("states", &AnimatorController::states)
        .Field("layers", &AnimatorController::layers);
}

void AnimatorController::AddNameKinds() {
    Checks::AddNameKind(stateName, TestStateName);
    Checks::AddNameKind(parameterName, TestParameterName);
}

std::string AnimatorController::TestStateName(std::string_view name) {
    const bool known = std::ranges::any_of(*loaded, [&](const auto& controller) { return controller->HasState(name); });
    return known ? "" : fmt::format("no animator has a state {}", name);
}

bool AnimatorController::HasState(std::string_view name) const {
    return std::ranges::any_of(graph.layers, [&](const AnimatorLayer& layer) { return layer.Find(name) >= 0; });
}

void AnimatorController::OnLoaded() {
    // The top-level fields are gathered into a map shaped like an entry of `layers`, so one reader
    // serves both. They are moved out, so after loading `graph` is the place to look.
    Node base = Node::EmptyMap();
    base.source = Origin();
    base.Set("start", std::move(start));
    base.Set("any", std::move(any));
    base.Set("states", std::move(states));

    ContentReader reader;
    GraphReader graphReader(graph, reader);
    graphReader.ReadLayer(base);
    if (Detail::Expect(Node::Kind::Map, layers, reader)) {
        for (const Node& layer : layers.items) {
            graphReader.ReadLayer(layer);
        }
    }
    // Whether a channel is alone depends on all the layers, so this must wait for the last one.
    graphReader.MarkLoneChannels();
    loaded->push_back(this);
}

} // namespace Engine
