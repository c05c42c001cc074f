/*
 * Calls a method by name, from a text that is split at its first dot. Validation looks the method
 * up in the type descriptions and compares the number of arguments, while entering the command
 * finds a live component and calls it.
 */
#include "flowchart/commands/InvokeMethod.h"

#include "engine/assets/ContentReader.h"
#include "engine/core/Log.h"
#include "engine/core/Problems.h"
#include "engine/scene/Scenes.h"

namespace Flow {

void InvokeMethod::Describe(Engine::Type<InvokeMethod>& type) {
    type.Field("call", &InvokeMethod::call).Field("with", &InvokeMethod::with);
}

void InvokeMethod::Validate(Engine::Problems& problems) const {
    const Engine::TypeInfo* type = Engine::Types::Find(TypeName());
    // A text without a dot serves as both names: `Jump` looks for a method Jump on a type Jump.
    const Engine::MethodInfo* method = type ? type->FindMethod(MethodName()) : nullptr;
    if (!method || method->arity != with.size()) {
        problems.Add(Origin(), fmt::format("there is no method {} that takes {} arguments", call, with.size()));
        return;
    }
    Engine::ContentReader reader;
    method->Call(nullptr, with, reader);
}

void InvokeMethod::OnEnter() {
    const Engine::Ref<Engine::Component> target = Engine::Scenes::FindByTypeName(TypeName());
    Engine::Guard(Lifeline().get(), [&] {
        Engine::ContentReader reader;
        if (!target || !target->CallMethod(MethodName(), with, reader)) {
            Engine::Log::Error("{}: nothing in the scene answers to {}", Whereabouts(), call);
        }
    });
    // Outside the guarded part, so a missing target is logged and the block still goes on.
    Continue();
}

} // namespace Flow
