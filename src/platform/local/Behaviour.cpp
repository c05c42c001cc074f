/*
 * Keeps a map for the run from each service's name to its Behaviour: the constructor enters it,
 * Tell looks it up to change the current choice, and Answer heeds that choice.
 */
#include "platform/local/Behaviour.h"

#include <map>

#include "engine/core/Ref.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Text.h"
#include "platform/local/Stage.h"

namespace Platform {
namespace {

Engine::RunLocal<std::map<std::string, Engine::Ref<Behaviour>>> byService;

} // namespace

Behaviour::Behaviour(std::string service, Engine::List<std::string> choices) : choices(std::move(choices)) {
    // The bare name would be the parameter, which has already been moved from.
    this->choices.emplace_back(normal);
    (*byService)[std::move(service)] = this;
}

void Behaviour::Tell(const std::string& service, const std::string& choice) {
    const auto found = byService->find(service);
    // No entry is ever erased, so the reference is tested as well as the name.
    if (found == byService->end() || !found->second) {
        throw std::invalid_argument("there is no service " + service);
    }
    Behaviour& behaviour = *found->second;
    if (!behaviour.choices.Contains(choice)) {
        throw std::invalid_argument(service + " can be told: " + Engine::Text::Join(behaviour.choices, ", "));
    }
    behaviour.chosen = choice;
}

void Behaviour::Answer(std::function<void()> answer) const {
    if (!Is("silent")) {
        Stage::Later({this, std::move(answer)});
    }
}

} // namespace Platform
