/*
 * Connects variables to values kept outside them: Global ones in a map by key, saved ones through
 * the functions given to SetSaveAccess.
 */
#include "flowchart/Variable.h"

#include "engine/core/RunLocal.h"

namespace Flow {
namespace {

SaveAccess save;
Engine::RunLocal<std::map<std::string, std::string>> globals;

} // namespace

void Variable::Describe(Engine::Type<Variable>& type) {
    type.Field("scope", &Variable::scope).Field("saved", &Variable::saved);
}

void Variable::SetSaveAccess(SaveAccess access) {
    save = access;
}

std::optional<std::string> Variable::ReadShared(const std::string& own) const {
    if (Scope() == VariableScope::Global) {
        // Reading also stores: the first text for a key stays until WriteShared replaces it, and
        // later `own` texts are ignored.
        return globals->try_emplace(key, own).first->second;
    }
    return !saved.empty() && save.read ? save.read(saved) : std::nullopt;
}

void Variable::WriteShared(const std::string& text) const {
    if (Scope() == VariableScope::Global) {
        (*globals)[key] = text;
    } else if (!saved.empty() && save.write) {
        save.write(saved, text);
    }
}

} // namespace Flow
