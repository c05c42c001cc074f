/*
 * Keeps a list of objects visible while its tutorial step runs. The OK button does not hide them
 * itself: it asks TutorialManager to finish this block's key, and OnFinish then hides them.
 */
#include "tutorial/BasicTutorialBlock.h"

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "tutorial/TutorialManager.h"

namespace Zandoro {

void BasicTutorialBlock::Describe(Engine::Type<BasicTutorialBlock>& type) {
    type.Base<TutorialBlockBase>()
        .Field("okButton", &BasicTutorialBlock::okButton)
        .Field("objectsToShow", &BasicTutorialBlock::objectsToShow)
        .Method("OnOkButtonPress", &BasicTutorialBlock::OnOkButtonPress);
}

void BasicTutorialBlock::OnCreated() {
    TutorialBlockBase::OnCreated();
    // The button is optional. A step without one has to be finished from elsewhere, for example by
    // a SetTutorialBlockState command with its key.
    if (okButton) {
        okButton->onClick.Add(this, &BasicTutorialBlock::OnOkButtonPress);
    }
}

void BasicTutorialBlock::OnTrigger() {
    TutorialBlockBase::OnTrigger();
    Show(true);
}

void BasicTutorialBlock::OnFinish() {
    TutorialBlockBase::OnFinish();
    Show(false);
}

void BasicTutorialBlock::OnOkButtonPress() const {
    TutorialManager::Finish(Key());
}

void BasicTutorialBlock::Show(bool shown) const {
    for (const Engine::Ref<Engine::Object>& object : objectsToShow) {
        object->SetActive(shown);
    }
}

} // namespace Zandoro
