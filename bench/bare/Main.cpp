// The least that a program can do to show a frame in an OpenGL window. It then waits to be told to quit, so that its
// memory can be read.

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

int main() {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (SDL_Init(SDL_INIT_VIDEO) != 0 ||
        SDL_CreateWindowAndRenderer(1280, 720, SDL_WINDOW_OPENGL, &window, &renderer) != 0) {
        std::fprintf(stderr, "%s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    // In the words of the game's own line, so that the two are known to have drawn as much.
    std::fprintf(stderr, "The first frame is on screen, drawn at %d x %d pixels\n", width, height);
    for (SDL_Event event; SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT;) {
    }
    SDL_Quit();
    return EXIT_SUCCESS;
}
