// The library that writes pictures as PNG or JPEG files is loaded when the first is written rather than with the
// program: it and the half-dozen libraries of other formats that it needs take the start more than a millisecond to
// load and bind, for what only a screenshot or a picture that the player saves does. These are the functions of it
// that the program calls, each passing its call on to the library's own; where the library cannot be loaded, each
// fails, and the error is logged once.
#include <SDL_image.h>

#include "Engine/core/LaterLibrary.h"

namespace {

const engine::LaterLibrary& pictureLibrary() {
  static const engine::LaterLibrary library("libSDL2_image-2.0.so.0", "the library that writes pictures");
  return library;
}

#define FIND_REAL(name) FIND_REAL_IN(pictureLibrary(), name)

}  // namespace

extern "C" {

int IMG_Init(int flags) {
  FIND_REAL(IMG_Init);
  return real ? real(flags) : 0;
}

int IMG_SavePNG(SDL_Surface* surface, const char* file) {
  FIND_REAL(IMG_SavePNG);
  return real ? real(surface, file) : -1;
}

int IMG_SaveJPG(SDL_Surface* surface, const char* file, int quality) {
  FIND_REAL(IMG_SaveJPG);
  return real ? real(surface, file, quality) : -1;
}

}  // extern "C"
