/*
 * Shows or hides the consent panel by switching its child object, whose active state is the only
 * record of visibility; accepting also stores that the question was answered.
 */
#include "services/privacy/GDPRPopUp.h"

#include "engine/core/Preferences.h"
#include "engine/scene/Object.h"

namespace Zandoro {

void GDPRPopUp::Describe(Engine::Type<GDPRPopUp>& type) {
    type.Field("GDPRChild", &GDPRPopUp::GDPRChild).Method("AcceptAndKill", &GDPRPopUp::AcceptAndKill);
}

bool GDPRPopUp::IsGDPROn() const {
    return GDPRChild->IsActive();
}

void GDPRPopUp::SetGDPRStatus(bool shown) const {
    GDPRChild->SetActive(shown);
}

void GDPRPopUp::AcceptAndKill() const {
    Engine::Preferences::SetInt(answeredKey, 1);
    SetGDPRStatus(false);
}

} // namespace Zandoro
