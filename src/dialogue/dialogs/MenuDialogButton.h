#pragma once

#include "engine/ui/Button.h"

#include <map>

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Flow {
class Block;
class Flowchart;
} // namespace Flow

namespace Kestrune::Storyflow {

/// What an option stands for.
struct MenuDialogConfiguration {
    std::string ToString() const;

    std::string cost;
    Engine::Callback<> call;
    Engine::Ref<Flow::Block> commandParentBlock;
    Engine::Ref<Flow::Block> dialogActionTargetBlock;
    std::string questionText;
};

/// An option's button, which reports the choice and its context before it acts.
class MenuDialogButton final : public Engine::Button {
public:
    /// The event's name, who offered the option, and the event's parameters.
    using Report =
        Engine::Event<const std::string&, Flow::Flowchart&, Flow::Block&, const std::map<std::string, std::string>&>;

    static void Describe(Engine::Type<MenuDialogButton>& type);
    static Report& OnButtonPress();

    /// Replaces the click handlers that code has added.
    void ConfigMenuButton(MenuDialogConfiguration value);

private:
    void Press();

    Engine::Ref<Engine::Label> title;
    std::string menuType = "Normal";
    MenuDialogConfiguration configuration;
    double configuredAt = 0;
};

/// Marks the option template that shows an icon of the command's choosing.
struct ZDOrvikMenuButton final : Engine::Component {
    static void Describe(Engine::Type<ZDOrvikMenuButton>& type);

    Engine::Ref<Engine::Image> icon;
};

} // namespace Kestrune::Storyflow
