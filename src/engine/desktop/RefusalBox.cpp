#include "engine/desktop/RefusalBox.h"

#include "engine/core/Text.h"
#include "engine/desktop/XDisplay.h"

#include <SDL.h>
#include <fmt/core.h>

#include <cstdlib>

namespace Engine::RefusalBox {
namespace {

/// A box taller than the screen could not be closed; the rest of a long report is left to standard error.
constexpr std::size_t mostLines = 24;

std::string Fitted(std::string_view text) {
    std::vector<std::string> lines = Text::Split(text, '\n');
    if (lines.size() > mostLines) {
        const std::size_t left = lines.size() - mostLines + 1;
        lines.resize(mostLines - 1);
        lines.push_back(fmt::format("… and {} more lines on standard error.", left));
    }
    return Text::Join(lines, "\n");
}

} // namespace

void Show(std::string_view title, std::string_view text) {
    if (const char* print = std::getenv(printSwitch); print && std::string_view(print) == "print") {
        for (const std::string& line : Text::Split(Fitted(text), '\n')) {
            fmt::print(stderr, "message box: {}\n", line);
        }
        return;
    }
    // A box on a display whose connection was lost would wait for it for ever; standard error says it.
    if (XDisplay::IsLost()) {
        return;
    }
    // A desktop without a display, or without a way to show the box, leaves standard error to say it.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, std::string(title).c_str(), Fitted(text).c_str(), nullptr);
}

} // namespace Engine::RefusalBox
