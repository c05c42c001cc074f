#pragma once

#include "engine/input/Input.h"
#include "engine/scene/WiredEvent.h"
#include "engine/ui/Control.h"

namespace Engine {

class Label;

/// One line that the player types. A press on it begins the editing; Enter, Escape or a press elsewhere ends it.
class TextInput final : public Control, public PointerClickHandler {
public:
    enum class Accepts { Anything, Integer, Decimal };

    static void Describe(Type<TextInput>& type);

    TextInput() : Control(0) {}

    const std::string& Text() const { return text; }
    /// Raises `onValueChanged` if that changes it. What the player may type does not bind code.
    void SetText(std::string value);
    void SetTextQuietly(std::string value);
    void SetAccepts(Accepts value) { accepts = value; }
    /// The hint that shows while it is empty.
    const Ref<Label>& Placeholder() const { return placeholder; }

    void BeginEditing();
    void EndEditing();

    void OnPointerDown(const PointerEvent& event) override;
    /// The press has done the work; this keeps the click from rising to a button around it.
    void OnPointerClick(const PointerEvent& /*event*/) override {}

    WiredEvent<std::string> onValueChanged;
    WiredEvent<std::string> onEndEdit;

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnFrame() override;
    void OnAnyPress(const PointerEvent& event);

    void Press(Key key);
    void Insert(std::string_view typed);
    void Erase(int letter);
    bool Allows(std::u32string_view letters) const;
    int Length() const;
    void MoveCaret(int letter);
    /// Places the caret, and slides a text that is too long so that the caret stays in view.
    void ShowCaret() const;

    std::string text;
    Accepts accepts = Accepts::Anything;
    /// In letters; 0 is no limit.
    int maxLength = 0;
    /// It fills its parent, which should clip it.
    Ref<Label> label;
    Ref<Label> placeholder;
    /// A child of the label.
    Ref<Object> caret;

    bool editing = false;
    int caretLetter = 0;
    double caretMovedAt = 0;
};

} // namespace Engine
