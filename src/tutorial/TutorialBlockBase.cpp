/*
 * Ties a scene component to its registry block. At creation it either destroys its whole object or
 * subscribes to the block's two events; with no block it does neither.
 */
#include "tutorial/TutorialBlockBase.h"

#include "engine/scene/Object.h"
#include "tutorial/TutorialManager.h"

namespace Zandoro {

void TutorialBlockBase::Describe(Engine::Type<TutorialBlockBase>& type) {
    type.Field("key", &TutorialBlockBase::key)
        .Field("onTrigger", &TutorialBlockBase::onTrigger)
        .Field("onFinish", &TutorialBlockBase::onFinish);
}

TutorialBlock* TutorialBlockBase::Block() const {
    return TutorialManager::Block(key);
}

void TutorialBlockBase::OnCreated() {
    TutorialBlock* block = Block();
    if (block && block->Finished()) {
        Engine::Destroy(Owner());
    } else if (block) {
        // OnTrigger is virtual, so a subclass's override receives the event.
        block->onTrigger.Add(this, &TutorialBlockBase::OnTrigger);
        block->onFinish.Add(this, &TutorialBlockBase::OnFinish);
    }
}

} // namespace Zandoro
