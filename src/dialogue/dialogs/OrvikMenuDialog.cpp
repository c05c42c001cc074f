#include "dialogue/dialogs/OrvikMenuDialog.h"

#include "dialogue/dialogs/MenuDialogButton.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace Kestrune::Storyflow {
namespace {

/// What the option's text has between its price tags.
std::string CostIn(std::string_view text) {
    constexpr std::string_view tag = "<price>";
    const std::size_t start = text.find(tag);
    text.remove_prefix(start == std::string_view::npos ? text.size() : start + tag.size());
    return std::string(text.substr(0, text.find('<')));
}

} // namespace

void OrvikMenuDialog::Describe(Engine::Type<OrvikMenuDialog>& type) {
    type.Base<MenuDialog>().Field("canvas", &OrvikMenuDialog::canvas);
}

void OrvikMenuDialog::OnActivated() {
    MenuDialog::OnActivated();
    if (!canvas) {
        canvas = Owner().Get<Engine::Canvas>();
    }
    canvas->SetCamera(Engine::Camera::Main());
}

void OrvikMenuDialog::Wire(Engine::Button& button, const Option& option, Engine::Callback<> choose) {
    if (auto* reporting = dynamic_cast<MenuDialogButton*>(&button)) {
        reporting->ConfigMenuButton(
            {CostIn(option.text), std::move(choose), option.parentBlock, option.targetBlock, Title()});
    } else {
        button.onClick.Add(std::move(choose));
    }
}

} // namespace Kestrune::Storyflow
