/*
 * Takes one argument through a toggle or a text field and hands it out as text or as a typed
 * value. Initialize decides by the type which of the two is shown and what the text field starts
 * with. ResetValues goes back to that start for both, so it need not ask which one is in use.
 */
#include "devtools/popup/ParameterUIElement.h"

#include "engine/core/Numbers.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"

namespace Zandoro {

using namespace Engine;
using namespace ZovodUzevodivo::Cheats;

namespace {

struct InputKind {
    TextInput::Accepts accepts;
    std::string placeholder;
};

const std::map<std::string_view, InputKind> inputKinds{
    {"Int32", {TextInput::Accepts::Integer, "int"}},
    {"Single", {TextInput::Accepts::Decimal, "float"}},
    {"Double", {TextInput::Accepts::Decimal, "double"}},
    {"String", {TextInput::Accepts::Anything, "string"}},
    {"DateTime", {TextInput::Accepts::Anything, "yyyy-MM-dd HH:mm:ss"}},
};

} // namespace

void ParameterUIElement::Describe(Type<ParameterUIElement>& type) {
    type.Field("title", &ParameterUIElement::title)
        .Field("noBoolParameter", &ParameterUIElement::noBoolParameter)
        .Field("boolParameter", &ParameterUIElement::boolParameter);
}

void ParameterUIElement::Initialize(const CheatMethodInfo::ParameterInfo& parameter) {
    Owner().SetName(parameter.name);
    title->SetText(parameter.name);
    // The short type chooses the widget, while this one is kept for parsing the value.
    fullType = parameter.internalType;
    isBool = parameter.type == "Boolean";
    boolParameter->Owner().SetActive(isBool);
    noBoolParameter->Owner().SetActive(!isBool);
    if (!isBool) {
        // A type without an entry in inputKinds makes at() throw std::out_of_range, so a new
        // parameter type needs one there.
        const InputKind& kind = inputKinds.at(parameter.type);
        noBoolParameter->SetAccepts(kind.accepts);
        noBoolParameter->Placeholder()->SetText(kind.placeholder);
        // Number fields start with a number already in them: Single accepts Decimal and so gets
        // "0".
        initialText = kind.accepts == TextInput::Accepts::Anything ? "" : "0";
    }
    // Has to follow the choice of initialText, which it writes into the text field.
    ResetValues();
}

void ParameterUIElement::ResetValues() const {
    boolParameter->SetOn(false);
    noBoolParameter->SetText(initialText);
}

std::string ParameterUIElement::GetStringValue() const {
    return isBool ? Numbers::ToString(boolParameter->IsOn()) : noBoolParameter->Text();
}

CheatValue ParameterUIElement::GetObjectValue() const {
    return ParseCheatValue(fullType, GetStringValue()).value();
}

} // namespace Zandoro
