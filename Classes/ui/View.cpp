#include "ui/View.h"

#include "util/MusicUtil.h"
#include "util/PromptText.h"

void playClick() { util::MusicUtil::PlayEffectMusic("music/sfx_click.mp3"); }

void toast(const std::string& text, float y, int seconds) {
  if (!text.empty()) PromptText(engine::stage().scene(), y * win::scaleY, text.c_str(), seconds);
}
