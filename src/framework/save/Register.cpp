/*
 * Hooks the save store into content loading and the content check. Reading a `!var` tag gives the
 * text of a GUID and leaves a mention of the path. The tests added here take such an index and
 * look it up in the store, which starts on the first lookup if it has not started yet.
 */
#include "framework/save/Register.h"

#include <fmt/core.h>

#include "engine/assets/Assets.h"
#include "engine/assets/Checks.h"
#include "framework/save/OldSave.h"
#include "framework/save/SaveController.h"
#include "framework/save/SaveManager.h"
#include "framework/save/SaveManagerInitializator.h"
#include "framework/save/VariableBaseProperty.h"

namespace Kestrune::ZovodUzevodivo {
namespace {

using namespace Engine;

/// Whether the variable exists is left to the content check: the asset that declares it may still be loading.
std::string ReadVarTag(const Node& node, Reader& reader) {
    Node path = node;
    path.tag.clear();
    reader.Mention(path, VariableBaseProperty::anyKind);
    // An undeclared path still gives a GUID, derived from the path itself; `TestDeclared` is what
    // reports it.
    return SaveManager::GuidOfPath(node.text).ToString();
}

std::string TestDeclared(std::string_view index) {
    return SaveManager::ExistPersistentVariable(index) ? "" : fmt::format("there is no save variable {}", index);
}

template <TypeData kind>
std::string TestKind(std::string_view index) {
    const VariableBase* variable = SaveManager::GetPersistentVariableBase(index);
    // A missing variable and a matching kind both end in `TestDeclared`, which words the first and
    // returns an empty text for the second.
    if (!variable || variable->IdType() == kind) {
        return TestDeclared(index);
    }
    return fmt::format("{} is of the kind {}, not {}", variable->FullPath(), EnumName(variable->IdType()),
                       EnumName(kind));
}

/// Declarations that other assets bring can clash only once the store starts.
void TestStart(Problems&) {
    // `Initialize` throws when the content has no definition, so such content is passed over.
    if (SaveManager::GetSaveFileDefinition()) {
        SaveManager::Initialize();
    }
}

template <TypeData... kinds>
void AddKindTests() {
    (Checks::AddNameKind(VariableBaseProperty::Of(kinds), TestKind<kinds>), ...);
}

} // namespace

void RegisterSaveTypes() {
    Register<SaveController, OldSave, SaveManagerInitializator>();
    Assets::AddTag("var", ReadVarTag);
    Checks::AddNameKind(VariableBaseProperty::anyKind, TestDeclared);
    Checks::AddRule(TestStart);
    using enum TypeData;
    // A kind added to `TypeData` has to be added here too, or it gets no kind test.
    AddKindTests<Int, Float, String, Bool, DateTime, Double, Null>();
}

} // namespace Kestrune::ZovodUzevodivo
