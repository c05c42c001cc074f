/*
 * Selects a language on a tap and tints the flag to match the current choice. The tap itself
 * recolours nothing: Refresh does so on activation and as a listener to Localize.
 */
#include "shell/components/LanguageButton.h"

#include "dialogue/localization/Localization.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

namespace Zandoro {

using namespace Engine;

void LanguageButton::Describe(Type<LanguageButton>& type) {
    type.Field("language", &LanguageButton::language)
        .Field("flag", &LanguageButton::flag)
        .Field("isActive", &LanguageButton::isActive)
        .Field("notActive", &LanguageButton::notActive)
        .Method("OnTap", &LanguageButton::OnTap);
}

void LanguageButton::OnStarted() {
    Localization::Localize().Add(this, &LanguageButton::Refresh);
}

void LanguageButton::OnTap() const {
    Localization::Instance()->SelectLanguage(language);
}

void LanguageButton::Refresh() {
    // Looked up here, not in OnStarted, so that whichever caller comes first finds it ready.
    if (!flag) {
        flag = Owner().Get<Image>();
    }
    const Ref<Localization> localization = Localization::Instance();
    flag->SetColor(localization->GetLanguageIndex(language) == localization->SelectedLanguage() ? isActive : notActive);
}

} // namespace Zandoro
