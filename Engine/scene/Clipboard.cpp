#include <SDL.h>

#include "Engine/scene/Stage.h"

namespace engine {
namespace {

// Stands in for the clipboard while there is no window.
struct OwnClipboard {
  std::string text;
};

}  // namespace

std::string clipboardText() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return immortal<OwnClipboard>().text;
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void setClipboardText(const std::string& text) {
  immortal<OwnClipboard>().text = text;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}

}  // namespace engine
