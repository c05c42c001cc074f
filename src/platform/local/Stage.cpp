/*
 * Keeps one object across scene loads, made on first use, as the parent of what is shown and the
 * runner of delayed answers.
 */
#include "platform/local/Stage.h"

#include "engine/assets/Assets.h"
#include "engine/core/RunLocal.h"

namespace Platform {
namespace {

using namespace Engine;

RunLocal<Ref<Stage>> current;

} // namespace

Stage& Stage::Current() {
    if (!*current) {
        const Ref<Object> object = Object::Create("LocalServices");
        object->KeepAcrossScenes();
        *current = object->Add<Stage>();
    }
    return **current;
}

void Stage::Later(Callback<> answer) {
    Current().StartRoutine(Current().Answer(std::move(answer)));
}

Ref<Object> Stage::Show(std::string_view path) {
    return Instantiate(Assets::Load<Object>(path), Current().Owner());
}

Routine Stage::Answer(Callback<> answer) {
    // The caller can finish its own work before the answer arrives.
    co_await NextFrame();
    answer();
}

} // namespace Platform
