/*
 * Exchanges clipboard text with the desktop through SDL.
 */
#include "engine/desktop/Clipboard.h"

#include "engine/core/Log.h"
#include "engine/desktop/Owned.h"

#include <SDL.h>

namespace Engine::Clipboard {

std::string Read() {
    // The text is copied into the result before Owned frees SDL's buffer.
    return Owned<char, SDL_free>(SDL_GetClipboardText()).get();
}

void Write(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Error("Could not copy to the clipboard: {}", SDL_GetError());
    }
}

} // namespace Engine::Clipboard
