/*
 * Makes a menu button report which option was chosen, and in what context, before running its
 * action. ConfigMenuButton stores the context and the time, and Press later turns both into a
 * report on an event shared by all such buttons.
 */
#include "dialogue/dialogs/MenuDialogButton.h"

#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "flowchart/Block.h"

#include <fmt/core.h>

namespace Kestrune::Storyflow {
namespace {

Engine::RunLocal<MenuDialogButton::Report> onButtonPress;

std::string NameOf(const Engine::Ref<Flow::Block>& block) {
    return block ? block->BlockName() : "";
}

} // namespace

std::string MenuDialogConfiguration::ToString() const {
    return fmt::format("Cost: {}, CallerBlock : {}, TargetBlock : {}, QuestionText : {}", cost,
                       NameOf(commandParentBlock), NameOf(dialogActionTargetBlock), questionText);
}

void MenuDialogButton::Describe(Engine::Type<MenuDialogButton>& type) {
    type.Base<Button>().Field("title", &MenuDialogButton::title).Field("menuType", &MenuDialogButton::menuType);
}

MenuDialogButton::Report& MenuDialogButton::OnButtonPress() {
    return *onButtonPress;
}

void MenuDialogButton::ConfigMenuButton(MenuDialogConfiguration value) {
    configuration = std::move(value);
    configuredAt = Engine::Time::Now();
    // Buttons can be configured again for another option. Without clearing, one click would also
    // run the handler added last time.
    onClick.Clear();
    onClick.Add(this, &MenuDialogButton::Press);
}

void MenuDialogButton::Press() {
    // The report needs the block that offered the option; without one it is skipped, but the
    // action below still runs.
    if (const Engine::Ref<Flow::Block> block = configuration.commandParentBlock) {
        onButtonPress->Raise("Menu_" + block->BlockName(), block->GetFlowchart(), *block,
                             {{"Type", menuType},
                              {"Cost", configuration.cost.empty() ? "0" : configuration.cost},
                              {"TimeTaken", std::to_string(static_cast<int>(Engine::Time::Now() - configuredAt))},
                              {"QuestionText", configuration.questionText},
                              {"ResponseText", title->PlainText()},
                              {"TargetBlock", NameOf(configuration.dialogActionTargetBlock)}});
    }
    // Comes last, so listeners have the report before the choice takes effect.
    configuration.call();
}

void ZDOrvikMenuButton::Describe(Engine::Type<ZDOrvikMenuButton>& type) {
    type.Field("icon", &ZDOrvikMenuButton::icon);
}

} // namespace Kestrune::Storyflow
