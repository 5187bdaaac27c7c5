// The reference of the window's memory goal: a bare SDL window, linked with
// SDL alone, presenting for ten seconds (600 frames at 16 ms).
//   bare_window surface W H    the window's surface sent as it is, no renderer
//                              and no GL, with the game window's own SDL start
//                              (video only, its hints, flags, minimum size and
//                              text input), as the game's software window does
//   bare_window renderer W H   SDL's software renderer with SDL's defaults (its
//                              surface goes to the display through GL where GL exists)
// bench_window runs it and reads its memory from outside.

#include <SDL2/SDL.h>

#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    const bool surface_only = std::strcmp(argv[1], "surface") == 0;
    const int w = std::atoi(argv[2]), h = std::atoi(argv[3]);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return 1;
    const Uint32 flags = surface_only ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0u;
    SDL_Window* win = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!win) return 1;
    SDL_Renderer* r = nullptr;
    if (surface_only) {
        SDL_SetWindowMinimumSize(win, 90, 160);
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (!SDL_GetWindowSurface(win)) return 1;
        SDL_StartTextInput();
    } else {
        r = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
        if (!r) return 1;
    }
    for (int i = 0; i < 600; ++i) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        if (r) {
            SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
            SDL_RenderClear(r);
            SDL_RenderPresent(r);
        } else if (SDL_Surface* s = SDL_GetWindowSurface(win)) {
            SDL_FillRect(s, nullptr, 0);
            SDL_UpdateWindowSurface(win);
        }
        SDL_Delay(16);
    }
    if (r) SDL_DestroyRenderer(r);
    if (surface_only) SDL_StopTextInput();
    SDL_DestroyWindow(win);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return 0;
}
