#pragma once

#include "devtools/cheats/CheatMethodInfo.h"
#include "devtools/popup/ExpandingRow.h"
#include "devtools/popup/Widgets.h"

namespace Zandoro {

class ParameterUIElement;

/// One cheat in the browser. It unfolds into an input for each argument, and makes the same call that the server would.
class MethodUIElement final : public ExpandingRow {
public:
    static void Describe(Engine::Type<MethodUIElement>& type);

    void Initialize(ZovodUzevodivo::Cheats::CheatMethodInfo method);
    void OpenOption() override;
    /// Resets the inputs.
    void OnCancel() const;
    /// With an input that does not parse, it says so and calls nothing.
    void OnSave() const;
    /// Writes the snapshot index, as a snapshot row's flag does; a cheat has no flag of its own.
    void OnImportantChanged(bool flag) const;

private:
    Engine::Ref<Engine::Label> title;
    Engine::Ref<Engine::Label> description;
    Engine::Ref<ParameterUIElement> parameterTemplate;
    /// Its last child stays last.
    Engine::Ref<Engine::Object> MethodsContainer;
    ZovodUzevodivo::Cheats::CheatMethodInfo cheat;
    Engine::List<Engine::Ref<ParameterUIElement>> Parameters;
};

} // namespace Zandoro
