#pragma once

#include "dialogue/localization/Localization.h"
#include "engine/scene/Component.h"

namespace Lexora {

/// Keeps a label showing the text of a key, in whatever language the player chooses.
class LocalizedTextComponent : public Engine::Component, public ILocalize {
public:
    static void Describe(Engine::Type<LocalizedTextComponent>& type);

    const std::string& Key() const { return key; }
    /// Redraws at once.
    void SetKey(std::string value);
    void ClearParameters() { parameters.clear(); }
    /// The next of `{0}`, `{1}`...; it shows from the next redraw on.
    void AddParameter(const auto& value) { parameters.push_back(Engine::Text::Of(value)); }
    /// Replaces the parameters, and redraws at once.
    void SetParameters(const auto&... values) {
        parameters = {Engine::Text::Of(values)...};
        OnLocalize();
    }

    void OnLocalize() override;
    void Validate(Engine::Problems& problems) const override;

protected:
    void OnActivated() override { Localization::AddOnLocalizeEvent(this); }
    void OnDeactivated() override { Localization::RemoveOnLocalizeEvent(this); }
    virtual void SetText(Engine::Label& label, std::string value, bool usedFallback) = 0;

private:
    Engine::Ref<Engine::Label> Target() const;

    /// When left out, the first label on or below its object.
    Engine::Ref<Engine::Label> text;
    /// Otherwise a text that is not centred starts at the side where the language does.
    bool maintainTextAlignment = false;
    std::string key;
    Engine::List<std::string> parameters;
};

} // namespace Lexora
