/*
 * Destroys its object after a set time, counted in unscaled seconds.
 */
#include "platform/local/StageNote.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace Platform {

using namespace Engine;

void StageNote::Describe(Type<StageNote>& type) {
    type.Field("seconds", &StageNote::seconds);
}

void StageNote::OnFrame() {
    // One long frame adds no more than longestFrame.
    shown += std::min(Time::UnscaledDelta(), Time::longestFrame);
    if (shown >= seconds) {
        Destroy(Owner());
    }
}

} // namespace Platform
