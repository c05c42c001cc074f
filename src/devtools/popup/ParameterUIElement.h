#pragma once

#include "devtools/cheats/CheatMethodInfo.h"
#include "devtools/cheats/CheatValue.h"
#include "devtools/popup/Widgets.h"
#include "engine/scene/Component.h"

namespace Zandoro {

/// The input for one argument of a cheat: a switch for a boolean, and else a text field.
class ParameterUIElement final : public Engine::Component {
public:
    static void Describe(Engine::Type<ParameterUIElement>& type);

    void Initialize(const ZovodUzevodivo::Cheats::CheatMethodInfo::ParameterInfo& parameter);
    void ResetValues() const;
    std::string GetStringValue() const;
    /// Throws std::invalid_argument when the text is not of the parameter's type.
    ZovodUzevodivo::Cheats::CheatValue GetObjectValue() const;

private:
    Engine::Ref<Engine::Label> title;
    Engine::Ref<Engine::TextInput> noBoolParameter;
    Engine::Ref<Engine::Toggle> boolParameter;
    std::string fullType;
    std::string initialText;
    bool isBool = false;
};

} // namespace Zandoro
