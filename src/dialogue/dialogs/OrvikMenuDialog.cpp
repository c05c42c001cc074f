/*
 * Prepares the menu of choices each time it is activated and connects each option to its button.
 * Activation gives the canvas the main camera and moves the choices away from the speaker. Wire
 * passes the option's context to buttons that report, taking the cost from the price tags in its
 * text.
 */
#include "dialogue/dialogs/OrvikMenuDialog.h"

#include "dialogue/dialogs/MenuDialogButton.h"
#include "dialogue/dialogs/OrvikSayDialog.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"

namespace Kestrune::Storyflow {
namespace {

/// What the option's text has between its price tags.
std::string CostIn(std::string_view text) {
    constexpr std::string_view tag = "<price>";
    const std::size_t start = text.find(tag);
    text.remove_prefix(start == std::string_view::npos ? text.size() : start + tag.size());
    // "Cake <price>50</price>" gives "50". Without an opening tag nothing is left, so the cost is
    // empty.
    return std::string(text.substr(0, text.find('<')));
}

} // namespace

void OrvikMenuDialog::Describe(Engine::Type<OrvikMenuDialog>& type) {
    type.Base<MenuDialog>()
        .Field("canvas", &OrvikMenuDialog::canvas)
        .Field("options", &OrvikMenuDialog::options)
        .Field("speakerClearance", &OrvikMenuDialog::speakerClearance);
}

void OrvikMenuDialog::OnActivated() {
    MenuDialog::OnActivated();
    if (!canvas) {
        canvas = Owner().Get<Engine::Canvas>();
    }
    canvas->SetCamera(Engine::Camera::Main());
    if (options) {
        // The question stays on screen below the choices, still pointing at whoever asked it.
        const Engine::Ref<OrvikSayDialog> question = Engine::Scenes::Find<OrvikSayDialog>();
        const std::string side = question ? question->DialogSide() : "";
        // With a clearance of 200, a speaker on the right gives -200, one on the left 200, and no
        // side 0. The value replaces x instead of adding to it, so repeated activations do not
        // drift.
        const float shift = side == "right" ? -speakerClearance : side == "left" ? speakerClearance : 0;
        options->SetAnchoredPosition({shift, options->AnchoredPosition().y});
    }
}

void OrvikMenuDialog::Wire(Engine::Button& button, const Option& option, Engine::Callback<> choose) {
    if (auto* reporting = dynamic_cast<MenuDialogButton*>(&button)) {
        // The values follow the order of MenuDialogConfiguration's fields: cost, call, offering
        // block, target block, question.
        reporting->ConfigMenuButton(
            {CostIn(option.text), std::move(choose), option.parentBlock, option.targetBlock, Title()});
    } else {
        // A plain button runs the choice without a report.
        button.onClick.Add(std::move(choose));
    }
}

} // namespace Kestrune::Storyflow
