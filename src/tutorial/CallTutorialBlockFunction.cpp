/*
 * Calls a method by name on a component found by its type name. Validate checks both names against
 * the described types, whereas Act needs a live object in the scene, and logs an error if it finds
 * none.
 */
#include "tutorial/CallTutorialBlockFunction.h"

#include "engine/core/Log.h"
#include "engine/core/Problems.h"
#include "engine/scene/Scenes.h"

namespace Zandoro {

using namespace Engine;

void CallTutorialBlockFunction::Describe(Type<CallTutorialBlockFunction>& type) {
    type.Base<DelayedTutorialCommand>()
        .Field("blockType", &CallTutorialBlockFunction::blockType)
        .Field("blockFunction", &CallTutorialBlockFunction::blockFunction);
}

std::string CallTutorialBlockFunction::GetSummary() const {
    return blockType.empty() ? Command::GetSummary() : blockType + ": " + blockFunction;
}

void CallTutorialBlockFunction::Validate(Problems& problems) const {
    const TypeInfo* type = Types::Find(blockType);
    const MethodInfo* method = type ? type->FindMethod(blockFunction) : nullptr;
    // An unknown type leaves the method null, so this one test covers a missing type, a missing
    // method and a method that takes arguments.
    if (!method || method->arity != 0) {
        problems.Add(Origin(), fmt::format("there is no method {}.{} without arguments", blockType, blockFunction));
    }
}

void CallTutorialBlockFunction::Act() {
    const Ref<Component> target = Scenes::FindByTypeName(blockType);
    if (!target) {
        Log::Error("There's no object in the scene of the type {}", blockType);
    } else if (!target->CallMethod(blockFunction)) {
        Log::Error("{} has no method {}", blockType, blockFunction);
    }
}

} // namespace Zandoro
