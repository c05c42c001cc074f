#pragma once

#include "engine/scene/Object.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Flow {

class Block;
class Flowchart;

/// The player's choices. Commands add options one by one; a choice clears them all and closes the menu.
class MenuDialog : public Engine::Component {
public:
    struct Option {
        std::string text;
        bool interactable = true;
        bool hidden = false;
        /// Which of the option templates it looks like.
        int look = 0;
        /// The block that offers it.
        Engine::Ref<Block> parentBlock;
        Engine::Ref<Block> targetBlock;
        /// What a choice does in place of executing the target block.
        Engine::Callback<> action;
    };

    static void Describe(Engine::Type<MenuDialog>& type);

    /// Until the menu is cleared.
    void SetTitle(const std::string& text);
    /// Opens the menu, and gives the option's object.
    Engine::Ref<Engine::Object> AddOption(const Option& option);
    /// Removes the options and the title, and closes the menu.
    void Clear();

protected:
    /// Makes a click on the button call `choose`.
    virtual void Wire(Engine::Button& button, const Option& option, Engine::Callback<> choose) = 0;
    std::string Title() const;

    void OnActivated() override;

private:
    struct Entry {
        Option option;
        Engine::Ref<Engine::Object> object;
    };

    void OnLateFrame() override;
    Engine::Ref<Engine::Object> TemplateFor(int look) const;
    void Choose(const Option& option);
    void OnCutShort(const Flowchart& flowchart);

    Engine::Ref<Engine::Object> titleBox;
    Engine::Ref<Engine::Label> title;
    Engine::Ref<Engine::Object> buttonGroup;
    Engine::List<Engine::Ref<Engine::Object>> optionTemplates;

    Engine::List<Entry> entries;
};

} // namespace Flow
