#pragma once

#include "play/Interpreter.h"

#include <ostream>
#include <string_view>

namespace Bench {

/// The whole game with the shipped content, played by script as zandoro-play plays it, and left running between the
/// pieces of script so that what they lead to can be measured.
class PlayedGame {
public:
    /// The furnished restaurant in the middle of a wave.
    static constexpr std::string_view midWave = "include bench/play/mid_wave.play";

    explicit PlayedGame(Play::Options options = {}, Play::Interpreter::Choices choices = {});

    /// Throws what went wrong, with the script's line and the log's last lines.
    void Play(std::string_view script);
    /// Plays the script to its end and quits the game.
    void PlayToEnd(std::string_view script);
    Play::Session& Session() { return interpreter.Game(); }

private:
    std::ostream nowhere{nullptr};
    Play::Interpreter interpreter;
};

} // namespace Bench
