#pragma once

#include "engine/scene/WiredEvent.h"
#include "engine/ui/Control.h"

namespace Engine {

class Button;
class Label;
class ScrollView;

/// Shows one of several texts. A tap opens a sheet with all of them, below it or else above, to choose from.
class Dropdown final : public Control, public PointerClickHandler {
public:
    static void Describe(Type<Dropdown>& type);

    Dropdown() : Control(0) {}

    void SetOptions(List<std::string> value);
    void AddOption(std::string option);

    /// The index of the chosen option.
    int Value() const { return value; }
    /// Keeps it within the options, and raises `onValueChanged` if that changes it.
    void SetValue(int index);
    void SetValueQuietly(int index);

    bool IsOpen() const;
    void Open();
    void Close();

    void OnPointerClick(const PointerEvent& event) override;

    WiredEvent<int> onValueChanged;

private:
    void OnActivated() override;
    void OnDeactivated() override;

    void AddRow(int index);
    void PlaceSheet() const;

    List<std::string> options;
    int value = 0;
    Ref<Label> caption;
    /// A child, inactive while closed, that holds the list.
    Ref<Object> sheet;
    Ref<ScrollView> list;
    /// Copied into the list for each option. Its child "Mark" shows on the chosen one.
    Ref<Button> rowTemplate;
    /// Beyond this height the list scrolls.
    float maxListHeight = 300;
};

} // namespace Engine
