#include "flowchart/dialogs/DialogInput.h"

#include "engine/input/HitMap.h"
#include "engine/input/PointerSystem.h"
#include "engine/ui/Graphic.h"
#include "flowchart/dialogs/Writer.h"

namespace Flow {

using namespace Engine;

void DialogInput::Describe(Type<DialogInput>& type) {
    type.Field("tapCatcher", &DialogInput::tapCatcher).Field("continueMark", &DialogInput::continueMark);
}

void DialogInput::OnCreated() {
    writer = Owner().Get<Writer>();
}

void DialogInput::OnLateFrame() {
    tapCatcher->SetTakesTaps(writer->IsWriting());
    continueMark->SetActive(writer->IsWaitingForInput());
}

Ref<Object> DialogInput::TakerUnder(Vec2 point) const {
    for (const Ref<Object>& hit : PointerSystem::HitsAt(point)) {
        if (!hit->IsWithin(Owner())) {
            // Whatever is hit first under the dialog decides, as it would without it: a dimmer around a hint's hole
            // takes the tap and does nothing with it.
            const Object* taker = NearestWith<PointerClickHandler, PointerDownHandler, PointerUpHandler>(hit.Get());
            return taker ? hit : Ref<Object>{};
        }
    }
    return {};
}

template <class Handler>
void DialogInput::PassOn(void (Handler::*method)(const PointerEvent&), PointerEvent event) const {
    event.hit = passedTo;
    TellHandlers<Handler>(NearestWith<Handler>(passedTo.Get()), method, event);
}

bool DialogInput::PassesTapOn(const Object& hit) const {
    // Only a tap beside the box goes through: one on the box is always the line's.
    return writer->TapsThrough() && &hit == &tapCatcher->Owner();
}

void DialogInput::OnPointerDown(const PointerEvent& event) {
    passedTo = PassesTapOn(*event.hit) ? TakerUnder(event.position) : Ref<Object>{};
    if (passedTo) {
        PassOn(&PointerDownHandler::OnPointerDown, event);
    }
}

void DialogInput::OnPointerUp(const PointerEvent& event) {
    if (passedTo) {
        PassOn(&PointerUpHandler::OnPointerUp, event);
    }
}

void DialogInput::OnPointerClick(const PointerEvent& event) {
    if (!passedTo) {
        writer->OnNextLineEvent();
        return;
    }
    PassOn(&PointerClickHandler::OnPointerClick, event);
    passedTo = {};
    writer->OnTapPassedOn();
}

} // namespace Flow
