/*
 * Runs dialogue text through a shared relay of handlers again and again, so that what one handler
 * puts in can be rewritten by a later pass.
 */
#include "flowchart/text/StringSubstituter.h"

#include "engine/core/RunLocal.h"

namespace Flow::StringSubstituter {
namespace {

// Bounds handlers that would otherwise keep changing each other's output forever.
constexpr int recursionDepth = 5;

Engine::RunLocal<Engine::Relay<std::string>> handlers;

} // namespace

Engine::Relay<std::string>& Handlers() {
    return *handlers;
}

std::string Substitute(std::string text) {
    for (int pass = 0; pass < recursionDepth; ++pass) {
        if (const std::string before = std::exchange(text, handlers->Raise(text)); before == text) {
            break;
        }
    }
    return text;
}

} // namespace Flow::StringSubstituter
