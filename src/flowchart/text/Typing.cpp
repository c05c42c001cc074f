/*
 * Turns elapsed time into a number of visible letters, with the fraction kept in progress so that
 * short frames add up. Begin sets the label, Advance moves it on, and Finish lets go of the label,
 * which is what marks the typing as done.
 */
#include "flowchart/text/Typing.h"

namespace Flow {
namespace {

constexpr float breathSeconds = 0.16F;
/// Only every so many letters makes a sound, or it would buzz.
constexpr int lettersPerSound = 3;

/// Latin marks count only before a blank, which keeps "3.5" and "..." in one piece.
bool EndsPhrase(const std::vector<Engine::Letter>& letters, std::size_t index) {
    const auto isOneOf = [&](std::u32string_view marks) { return marks.find(letters[index].code) != marks.npos; };
    return index + 1 < letters.size() &&
           (isOneOf(U"。、！？") || (isOneOf(U".,!?:;…") && letters[index + 1].code == U' '));
}

} // namespace

void Typing::Begin(Engine::Label& target, int shown) {
    label = target;
    progress = static_cast<float>(shown);
    breath = 0;
    target.SetVisibleLetters(shown);
}

bool Typing::Advance(float seconds, float lettersPerSecond) {
    if (IsDone() || lettersPerSecond <= 0) {
        Finish();
        return false;
    }
    // The rest is used up first, and only the time left over types. With 0.04 seconds of breath
    // and a frame of 0.1, 0.06 seconds count, which is 1.92 letters at 32 a second.
    const float resting = std::min(breath, seconds);
    breath -= resting;
    progress += (seconds - resting) * lettersPerSecond;

    const std::vector<Engine::Letter>& letters = label->Parsed().letters;
    const int due = std::min(static_cast<int>(progress), label->LetterCount());
    bool audible = false;
    int shown = label->VisibleLetters();
    for (; shown < due && breath == 0; ++shown) {
        audible = audible || shown % lettersPerSound == 0;
        if (EndsPhrase(letters, shown)) {
            breath = breathSeconds;
            // Letters due beyond the mark are given up, or they would all appear together after
            // the breath.
            progress = static_cast<float>(shown + 1);
        }
    }
    label->SetVisibleLetters(shown);
    if (shown == label->LetterCount()) {
        Finish();
    }
    return audible;
}

void Typing::Finish() {
    // The label is emptied first, so a second call does nothing.
    if (const auto finished = std::exchange(label, {})) {
        finished->SetVisibleLetters(Engine::Label::allLetters);
    }
}

} // namespace Flow
