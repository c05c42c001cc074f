#pragma once

#include "tutorial/TutorialBlockBase.h"

namespace Zandoro {

/// Gramps hands over the keys and goes off to rest. His talk ends the step.
class GoodByeTutorialBlock final : public TutorialBlockBase {
public:
    static void Describe(Engine::Type<GoodByeTutorialBlock>& type);

    void StartBlock() const;
    void FinishBlock() const;

private:
    void OnCreated() override;
};

} // namespace Zandoro
