/*
 * Passes pieces of script to one interpreter and turns the failure text that it may return into an
 * exception, so that a benchmark stops there.
 */
#include "PlayedGame.h"

#include <stdexcept>

namespace Bench {

// The stream is declared before the interpreter, so it exists by the time it is passed on.
PlayedGame::PlayedGame(Play::Options options, Play::Interpreter::Choices choices)
    : interpreter(std::move(choices), nowhere, std::move(options)) {}

void PlayedGame::Play(std::string_view script) {
    if (const auto failure = interpreter.Play(std::string(script), "bench")) {
        throw std::runtime_error("The game could not be played:\n" + *failure);
    }
}

void PlayedGame::PlayToEnd(std::string_view script) {
    if (const auto failure = interpreter.Run(std::string(script), "bench")) {
        throw std::runtime_error("The game could not be played:\n" + *failure);
    }
}

} // namespace Bench
