#pragma once

// Private to engine/ (it pulls in SDL).
// SDL_image is opened when the first PNG is written or read (F12, the
// screenshot command, tests), not with the program: linking it mapped it with
// every picture codec it carries (TIFF, WebP, JPEG, Lerc, JBIG, ...) in every
// run, though a run that takes no screenshot never calls it. These forward to
// the library once it is open; without it they fail with SDL's error set to
// the reason, which the callers already report.

#include <SDL2/SDL.h>

#include <string>

namespace eng::image_codec {

// IMG_SavePNG_RW into `out` (the whole PNG; the caller writes the file):
// 0 on success, negative with SDL's error set otherwise.
int encode_png(SDL_Surface* surface, std::string& out);
// IMG_Load: the picture, or null with SDL's error set.
SDL_Surface* load(const char* file);

}  // namespace eng::image_codec
