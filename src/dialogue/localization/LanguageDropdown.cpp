/*
 * Fills a dropdown with the supported languages' English names and passes the player's pick on to
 * Localization.
 */
#include "dialogue/localization/LanguageDropdown.h"

#include "engine/scene/Object.h"
#include "engine/ui/Dropdown.h"

namespace Lexora {

using namespace Engine;

void LanguageDropdown::OnCreated() {
    Owner().Get<Dropdown>()->onValueChanged.Add(this, &LanguageDropdown::Choose);
}

void LanguageDropdown::OnLocalize() {
    const Ref<Dropdown> dropdown = Owner().Get<Dropdown>();
    dropdown->SetOptions(Localization::Instance()->EnglishLanguageNames());
    dropdown->SetValueQuietly(Localization::Instance()->SelectedLanguageIndex());
}

void LanguageDropdown::Choose(int position) {
    const Ref<Localization> settings = Localization::Instance();
    // The dropdown counts only supported languages: if those are 0 and 2, position 1 must become
    // language 2.
    settings->SelectLanguage(settings->SupportedLanguages()[position]);
}

} // namespace Lexora
