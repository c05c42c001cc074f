#pragma once

#include "tutorial/DelayedTutorialCommand.h"

namespace Zandoro {

/// `CallTutorialBlockFunction: {blockType: Type, blockFunction: Method}` calls a described method of a tutorial step.
class CallTutorialBlockFunction final : public DelayedTutorialCommand {
public:
    static void Describe(Engine::Type<CallTutorialBlockFunction>& type);

    std::string GetSummary() const override;
    void Validate(Engine::Problems& problems) const override;

private:
    void Act() override;

    std::string blockType;
    std::string blockFunction;
};

} // namespace Zandoro
