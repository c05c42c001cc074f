#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/WiredEvent.h"
#include "tutorial/TutorialKeys.h"

namespace Zandoro {

class TutorialBlock;

/// The part of the scene that acts out one tutorial block. Once that block is finished, its object is destroyed as soon
/// as it is created. An override calls the one here first.
class TutorialBlockBase : public Engine::Component {
public:
    static void Describe(Engine::Type<TutorialBlockBase>& type);

    TutorialKeys Key() const { return key; }
    /// Null, with an error in the log, when the registry has none for its key.
    TutorialBlock* Block() const;

    virtual void OnTrigger() { onTrigger.Raise(); }
    virtual void OnFinish() { onFinish.Raise(); }

    Engine::WiredEvent<> onTrigger;
    Engine::WiredEvent<> onFinish;

protected:
    void OnCreated() override;

private:
    TutorialKeys key = TutorialKeys::None;
};

} // namespace Zandoro
