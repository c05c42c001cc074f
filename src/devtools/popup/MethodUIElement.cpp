/*
 * Shows one cheat method and calls it with the values of its inputs. Initialize creates an input
 * for each parameter in order, and OnSave reads them back in the same order, so Parameters must
 * keep matching the parameters of the cheat. The inputs go back to their start values when the row
 * unfolds and once a call has been made.
 */
#include "devtools/popup/MethodUIElement.h"

#include "devtools/CheatsManager.h"
#include "devtools/cheats/CheatMethodInvoker.h"
#include "devtools/popup/CheatsUISection.h"
#include "devtools/popup/ParameterUIElement.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"

namespace Zandoro {

using namespace Engine;
using namespace ZovodUzevodivo::Cheats;

void MethodUIElement::Describe(Type<MethodUIElement>& type) {
    type.Base<ExpandingRow>()
        .Field("title", &MethodUIElement::title)
        .Field("description", &MethodUIElement::description)
        .Field("parameterTemplate", &MethodUIElement::parameterTemplate)
        .Field("MethodsContainer", &MethodUIElement::MethodsContainer)
        .Method("OnSave", &MethodUIElement::OnSave)
        .Method("OnImportantChanged", &MethodUIElement::OnImportantChanged);
}

// Call it once per row, since the inputs are added to those already there.
void MethodUIElement::Initialize(CheatMethodInfo method) {
    cheat = std::move(method);
    Owner().SetName(cheat.methodName);
    title->SetText(cheat.methodName);
    description->SetText(cheat.methodDescription);
    for (const auto& parameter : cheat.parameters) {
        const auto& input = Parameters.emplace_back(Instantiate(parameterTemplate, MethodsContainer));
        // Puts the new input just before the last child. With one fixed child, the first input
        // makes the count 2 and takes index 0, and the second makes it 3 and takes index 1.
        input->Owner().SetSiblingIndex(MethodsContainer->ChildCount() - 2);
        input->Initialize(parameter);
    }
}

void MethodUIElement::OpenOption() {
    ExpandingRow::OpenOption();
    OnCancel();
}

void MethodUIElement::OnCancel() const {
    for (const auto& input : Parameters) {
        input->ResetValues();
    }
}

void MethodUIElement::OnSave() const {
    const auto section = Owner().FindInParents<CheatsUISection>();
    List<CheatValue> arguments;
    try {
        for (const auto& input : Parameters) {
            arguments.push_back(input->GetObjectValue());
        }
    } catch (const std::invalid_argument& error) {
        section->NotifyResult(error.what());
        return;
    }
    CheatMethodInvoker::Invoke(CheatMethodInvoker::GetInvokeInfo(cheat, arguments));
    OnCancel();
}

void MethodUIElement::OnImportantChanged(bool /*flag*/) const {
    CheatsManager::SaveDB();
}

} // namespace Zandoro
