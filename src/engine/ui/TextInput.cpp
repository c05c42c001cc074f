/*
 * Edits one line of text from the frame's keystrokes, with a caret counted in decoded letters
 * while the text itself is kept as UTF-8. A press starts the editing and subscribes to presses
 * anywhere, which is how one elsewhere ends it. Typing and erasing both go through SetText, which
 * refreshes the label and the placeholder, clamps the caret and then raises the event. ShowCaret
 * runs last in a frame of editing, so that it places the caret by the final text.
 */
#include "engine/ui/TextInput.h"

#include "engine/core/Time.h"
#include "engine/input/PointerSystem.h"
#include "engine/scene/Object.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Label.h"

namespace Engine {
namespace {

constexpr double blinkSeconds = 1;

// Covers the codes below the space, and delete with the block up to U+009F, none of which belongs
// in a line of text.
bool IsControlCharacter(char32_t letter) {
    return letter < U' ' || (letter >= U'\x7f' && letter <= U'\x9f');
}

} // namespace

void TextInput::Describe(Type<TextInput>& type) {
    type.Base<Control>()
        .Field("text", &TextInput::text)
        .Field("accepts", &TextInput::accepts)
        .Field("maxLength", &TextInput::maxLength)
        .Field("label", &TextInput::label)
        .Field("placeholder", &TextInput::placeholder)
        .Field("caret", &TextInput::caret)
        .Field("onValueChanged", &TextInput::onValueChanged)
        .Field("onEndEdit", &TextInput::onEndEdit)
        .State("editing", &TextInput::editing)
        .Method("SetText", &TextInput::SetText)
        .Method("BeginEditing", &TextInput::BeginEditing);
}

void TextInput::SetText(std::string value) {
    if (value != text) {
        SetTextQuietly(std::move(value));
        onValueChanged.Raise(text);
    }
}

void TextInput::SetTextQuietly(std::string value) {
    text = std::move(value);
    // What is typed must show as it is and not be read as markup.
    label->SetRichText(false);
    label->SetText(text);
    if (placeholder) {
        placeholder->SetEnabled(text.empty());
    }
    // A shorter text may end before the caret: from 5 it goes to 3 when only three letters are
    // left. Insert relies on the caret never lying past the end.
    MoveCaret(caretLetter);
}

void TextInput::BeginEditing() {
    // Beginning twice would subscribe twice.
    if (!editing && Responds()) {
        editing = true;
        PointerSystem::Pressed().Add(this, &TextInput::OnAnyPress);
        MoveCaret(Length());
    }
}

void TextInput::EndEditing() {
    // The flag is cleared before the event is raised, so a listener that ends the editing again
    // does nothing, and onEndEdit comes once for each editing.
    if (std::exchange(editing, false)) {
        PointerSystem::Pressed().Remove(this, &TextInput::OnAnyPress);
        ShowCaret();
        onEndEdit.Raise(text);
    }
}

void TextInput::OnPointerDown(const PointerEvent& event) {
    const int nearest = label->CaretNear(event.PointIn(label->Owner()));
    BeginEditing();
    // BeginEditing puts the caret at the end, so the pressed place has to be set after it.
    MoveCaret(nearest);
}

void TextInput::OnActivated() {
    Control::OnActivated();
    SetTextQuietly(text);
    ShowCaret();
}

void TextInput::OnDeactivated() {
    Control::OnDeactivated();
    // Without this the subscription to presses would outlast the active time of the input.
    EndEditing();
}

void TextInput::OnFrame() {
    if (!editing) {
        return;
    }
    if (!Responds()) {
        EndEditing();
    }
    for (const Input::Keystroke& stroke : Input::Keystrokes()) {
        // Tested for each keystroke, since Enter or Escape may end the editing halfway; the
        // strokes after it in the same frame are dropped.
        if (editing && stroke.key) {
            Press(*stroke.key);
        } else if (editing) {
            Insert(stroke.text);
        }
    }
    ShowCaret();
}

void TextInput::OnAnyPress(const PointerEvent& event) {
    // The press that began the editing lies within the owner, so it does not end it here.
    if (!event.hit || !event.hit->IsWithin(Owner())) {
        EndEditing();
    }
}

void TextInput::Press(Key key) {
    switch (key) {
    case Key::Enter:
    case Key::Escape:
        return EndEditing();
    case Key::Backspace:
        // At the start this asks for letter -1, which Erase ignores.
        return Erase(caretLetter - 1);
    case Key::Delete:
        return Erase(caretLetter);
    case Key::Left:
        return MoveCaret(caretLetter - 1);
    case Key::Right:
        return MoveCaret(caretLetter + 1);
    case Key::Home:
        return MoveCaret(0);
    case Key::End:
        return MoveCaret(Length());
    default:
        return;
    }
}

// Tries each letter by itself, so a refused one does not hold back the rest: "1a2" typed into an
// empty Integer input leaves "12". The text is set once at the end, so a stroke raises
// onValueChanged at most once.
void TextInput::Insert(std::string_view typed) {
    std::u32string letters = Utf8::Decode(text);
    for (const char32_t letter : Utf8::Decode(typed)) {
        if (IsControlCharacter(letter)) {
            continue;
        }
        const auto place = letters.insert(letters.begin() + caretLetter, letter);
        if (Allows(letters)) {
            ++caretLetter;
        } else {
            letters.erase(place);
        }
    }
    SetText(Utf8::Encode(letters));
}

void TextInput::Erase(int letter) {
    if (letter >= 0 && letter < Length()) {
        // The caret moves before listeners hear of the change. In "abc" with the caret at 2,
        // Backspace erases letter 1 and leaves "ac" with the caret at 1; Delete passes the caret's
        // own place, which stays.
        caretLetter = letter;
        SetText(Utf8::Encode(Utf8::Decode(text).erase(static_cast<std::size_t>(letter), 1)));
    }
}

// Judges the whole text as it would become, so a minus passes only in front. Unfinished numbers
// such as "-" or an empty text pass too, or "-5" could not be begun; whoever parses the text must
// expect them.
bool TextInput::Allows(std::u32string_view letters) const {
    if (maxLength > 0 && std::ssize(letters) > maxLength) {
        return false;
    }
    if (accepts == Accepts::Anything) {
        return true;
    }
    letters.remove_prefix(letters.starts_with(U'-') ? 1 : 0);
    return letters.find_first_not_of(U"0123456789.") == std::u32string_view::npos &&
           std::ranges::count(letters, U'.') <= (accepts == Accepts::Decimal ? 1 : 0);
}

int TextInput::Length() const {
    // Letters, not bytes: "é" as one code point counts 1, though it takes two bytes.
    return static_cast<int>(Utf8::Decode(text).size());
}

void TextInput::MoveCaret(int letter) {
    caretLetter = std::clamp(letter, 0, Length());
    // Restarts the blink, so that the caret is visible right after it moves.
    caretMovedAt = Time::Real();
}

void TextInput::ShowCaret() const {
    Object& line = label->Owner();
    // Shown for the first half of each period: moved at 10.0, it is visible until 10.5 and hidden
    // until 11.0.
    caret->SetActive(editing && std::fmod(Time::Real() - caretMovedAt, blinkSeconds) < blinkSeconds / 2);
    if (!editing) {
        line.SetAnchoredPosition({});
        return;
    }
    const Vec2 place = label->CaretAt(caretLetter).Center();
    caret->SetLocalPosition(place);

    const Rect& room = line.LocalRect();
    // Starts from the present offset, so the text slides no more than needed. With room from 0 to
    // 100, a text ending at 130 and an offset of -60, this gives -30, which brings the end to the
    // right edge. A caret at 10 then raises it to -10.
    const float noGapAtEnd = std::max(line.AnchoredPosition().x, room.max.x - label->CaretAt(Length()).max.x);
    const float caretInView = std::min(std::max(noGapAtEnd, room.min.x - place.x), room.max.x - place.x);
    // Never above 0, so a text that fits stays at its start.
    line.SetAnchoredPosition({std::min(caretInView, 0.0F), 0});
}

} // namespace Engine
