#pragma once

#include "engine/ui/Label.h"

namespace Flow {

/// Uncovers a label's text letter by letter, with a breath after punctuation.
class Typing {
public:
    /// Shows the label's first `shown` letters, and hides the rest.
    void Begin(Engine::Label& target, int shown);
    /// Tells whether a letter appeared that can be heard. At a speed of 0 all letters appear at once.
    bool Advance(float seconds, float lettersPerSecond);
    void Finish();

    bool IsDone() const { return !label; }
    /// How many letters are out, with the share of the way to the next.
    float Progress() const { return progress; }

private:
    /// Empty once all is shown.
    Engine::Ref<Engine::Label> label;
    float progress = 0;
    float breath = 0;
};

} // namespace Flow
