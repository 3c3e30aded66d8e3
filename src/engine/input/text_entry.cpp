/*
 * Passes text entry and clipboard calls on to SDL while its video subsystem is initialised.
 * Otherwise starting and ending entry do nothing, and both clipboard functions share a string kept
 * for the run.
 */
#include "engine/input/text_entry.h"

#include <SDL.h>

#include <memory>

#include "base/run_local.h"

namespace engine {
namespace {

struct OwnClipboard {
  std::string text;
};

bool HasDisplay() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

void BeginTextEntry(const Rect& area) {
  if (!HasDisplay()) return;
  SDL_Rect pixels{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
                  static_cast<int>(area.height)};
  SDL_SetTextInputRect(&pixels);
  SDL_StartTextInput();
}

void EndTextEntry() {
  if (HasDisplay()) SDL_StopTextInput();
}

std::string ClipboardText() {
  if (!HasDisplay()) return RunLocal<OwnClipboard>().text;
  // SDL hands over ownership of this buffer; SDL_free releases it once the result has been copied.
  const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void SetClipboardText(const std::string& text) {
  if (HasDisplay()) {
    SDL_SetClipboardText(text.c_str());
  } else {
    RunLocal<OwnClipboard>().text = text;
  }
}

}  // namespace engine
