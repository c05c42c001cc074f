/*
 * Shows or hides a popup page by switching its whole owning object, so everything under it
 * follows.
 */
#include "devtools/popup/CheatsUISection.h"

#include "engine/scene/Object.h"

namespace Zandoro {

void CheatsUISection::Describe(Engine::Type<CheatsUISection>& type) {
    type.Field("name", &CheatsUISection::name);
}

void CheatsUISection::Enable() const {
    Owner().SetActive(true);
}

void CheatsUISection::Disable() const {
    Owner().SetActive(false);
}

} // namespace Zandoro
