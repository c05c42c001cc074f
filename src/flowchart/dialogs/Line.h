#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"

#include <string>

namespace Engine {
class SoundClip;
class Sprite;
} // namespace Engine

namespace Flow {

class Character;
class Command;

/// Something to say, and how.
struct Line {
    std::string text;
    Engine::Ref<Character> character;
    Engine::Ref<Engine::Sprite> portrait;
    bool clearPrevious = true;
    bool waitForInput = true;
    bool fadeWhenDone = true;
    bool stopVoiceover = true;
    bool waitForVO = false;
    Engine::Ref<Engine::SoundClip> voiceOverClip;
    /// A tap beside the box that lands on something which takes taps, such as what a hint points at, reaches it too and
    /// ends the line at once; a tap on the box, or on nothing, is the line's alone.
    bool tapsThrough = false;

    /// The command that waits for it, if any; its block is stopped should the line be dropped.
    Engine::Ref<Command> command;
    Engine::Callback<> onComplete;
};

} // namespace Flow
