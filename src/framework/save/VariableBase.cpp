/*
 * Links a declared variable to the player's text in the save document. Reads look the text up
 * under the document's lock, and writes go through SaveController before the change event is
 * raised. When a value of another kind is written, the checks here decide whether its text is
 * stored, dropped or refused with an exception.
 */
#include "framework/save/VariableBase.h"

#include "engine/core/Log.h"
#include "framework/save/SaveController.h"
#include "framework/save/SaveDocument.h"
#include "framework/save/SaveManager.h"

#include <cmath>

namespace Kestrune::ZovodUzevodivo {
namespace {

using namespace Engine;

// A variable declared without a GUID gets one from its path, so renaming it or its collection
// gives it another GUID, under which its saved value is not found.
Guid GuidOf(const NewVariableGenericInfo& info) {
    return info.idVariable.IsEmpty() ? Guid::FromPath(info.collectionName + ":" + info.variableName) : info.idVariable;
}

/// Texts convert to and from every plain kind, and numbers and booleans among themselves.
bool CanConvert(TypeData from, TypeData to) {
    // Int to Bool passes, for example, while Int to DateTime does not, and Null converts to
    // nothing.
    const auto either = [&](TypeData kind) { return from == kind || to == kind; };
    return !either(TypeData::Null) && (either(TypeData::String) || !either(TypeData::DateTime));
}

bool Fits(TypeData from, TypeData to, std::string_view text) {
    if (from == TypeData::String) {
        return PersistentTypeData::IsValueOf(to, text);
    }
    if (to == TypeData::Int && from != TypeData::Bool) {
        // An unreadable number becomes NAN and so fails the test, as does one outside the range of
        // int, such as 3000000000.
        return Numbers::Truncate(std::nearbyint(Numbers::ParseDouble(text).value_or(NAN))).has_value();
    }
    return true;
}

} // namespace

VariableBase::VariableBase(const NewVariableGenericInfo& info, VarOwner owner)
    : VariableBase(info, owner, GuidOf(info).ToString()) {}

// `guidVariable` is built from the member `idVariable`, since the parameter has been moved from by
// then. Members are initialised in the order of their declaration, so it must stay declared after
// `idVariable`.
VariableBase::VariableBase(const NewVariableGenericInfo& info, VarOwner owner, std::string guidText)
    : idVariable(std::move(guidText)), nameVariable(info.variableName), description(info.description),
      nameCollection(info.collectionName), owner(owner), idType(info.typeData), defaultValue(info.defValueString),
      guidVariable(idVariable) {}

const Collection* VariableBase::Collection() const {
    return SaveManager::SaveScritableFile().Collections().GetCollection(nameCollection);
}

std::string VariableBase::Value() const {
    return GetValue<std::string>();
}

void VariableBase::SetValueText(std::string text) {
    // Stored before the event is raised, so that a subscriber who reads the variable gets the new
    // text.
    SaveController::SetVariableValue(guidVariable, std::move(text));
    ChangeVariableEvent.Raise();
}

VariableRev VariableBase::GetVariableRev() const {
    return {nameVariable, defaultValue, idType, nameCollection, description, guidVariable};
}

bool VariableBase::operator==(const VariableBase& other) const {
    // Compares the GUID's spelling too, so two spellings of one GUID count as different.
    return idVariable == other.idVariable && owner == other.owner && GetVariableRev() == other.GetVariableRev();
}

VariableBase::StoredText VariableBase::LockStoredText() const {
    const SaveDocument& document = SaveManager::Document();
    // The lock is taken before the lookup, as braces evaluate left to right. The pointer is to be
    // used only while the returned lock is held, and is null when the player has no value.
    return {document.Lock(), document.Find(guidVariable)};
}

void VariableBase::LogUnreadable(std::string_view text, TypeData wanted) const {
    const std::string kind = wanted == TypeData::Null ? "record" : EnumName(wanted);
    Log::Error("{} holds \"{}\", which is no {}", FullPath(), text, kind);
}

// Called by SetValue once the kinds are known to differ; true lets it store the text. A number
// given to a DateTime is logged and dropped, whereas "abc" given to an Int throws before anything
// is written.
bool VariableBase::AcceptsMismatch(TypeData given, std::string_view text) const {
    Log::Warning("The type dont match in {}", nameVariable);
    if (!CanConvert(given, idType)) {
        Log::Error("Invalid Cast in {}!!!", nameVariable);
        return false;
    }
    if (!Fits(given, idType, text)) {
        throw std::invalid_argument(fmt::format("{} cannot hold \"{}\"", FullPath(), text));
    }
    return true;
}

} // namespace Kestrune::ZovodUzevodivo
