/*
 * Runs one count at a time: start() clears the last one through stop(), then shows the face and
 * schedules tick() only when digits are wanted. A clock that shows the word has no tick, so it
 * stays up until it is stopped or removed.
 */
#include "table/prompts/Clock.h"

#include "Engine/animation/Armature.h"
#include "util/MusicUtil.h"

namespace {

constexpr int WarningSeconds = 3;
constexpr Vec2 DialCenter{0, 3};
constexpr float DigitsFontSize = 36;
constexpr float WordFontSize = 26;
constexpr const char* Word = "出牌";

}  // namespace

Clock::Clock() {
  setCascadesOpacity(true);
  face_ = add(this, sprite(FacePicture));
  label_ = add(this, label("", DigitsFontSize)).at(DialCenter).textColor(palette::Figure);
}

void Clock::preloadGlyphs(float scale) {
  Label::preloadGlyphs("0123456789", DigitsFontSize, 0, scale);
  Label::preloadGlyphs(Word, WordFontSize, 0, scale);
}

void Clock::start(int seconds, Manner manner) {
  manner_ = manner;
  stop();
  if (seconds <= 0) return;
  setVisible(true);
  left_ = seconds;
  label_->setFontSize(manner.showDigits ? DigitsFontSize : WordFontSize);
  label_->setText(manner.showDigits ? std::to_string(left_) : Word);
  if (manner.showDigits) schedule(&Clock::tick, 1, seconds);
}

void Clock::stop() {
  stopAllActions();
  // A blink cut off halfway leaves the clock partly faded, so full opacity is restored for the
  // next start.
  place(this).opacity(255).hidden();
  unschedule(&Clock::tick);
  stopSound();
  if (flames_) removeChild(std::exchange(flames_, nullptr));
}

// Call it after start(), whose stop() would take the flames away.
void Clock::startBurnAnim() {
  if (flames_) removeChild(flames_);
  flames_ = add(this, engine::playingArmature("anim_shaopai_game", "shaopai_loop")).at(DialCenter).scale(0.6f);
}

void Clock::onExit() {
  stopSound();
  Sprite::onExit();
}

void Clock::tick() {
  label_->setText(std::to_string(--left_));
  // A count from 5 warns on its second tick; one from 3 never does, as its first tick already
  // makes it 2.
  if (left_ == WarningSeconds && manner_.playSound) soundId_ = util::MusicUtil::PlayEffectMusic("music/sfx_clock.mp3");
  if (left_ > 0) return;
  stopSound();
  setVisible(manner_.blinkAtEnd);
  if (manner_.blinkAtEnd) runAction(act::forever(act::sequence(act::fadeOut(0.5f), act::fadeIn(0.5f))));
}

void Clock::stopSound() {
  // Zero means no sound to stop, so repeated calls do nothing.
  if (soundId_ != 0) util::MusicUtil::StopEffect(std::exchange(soundId_, 0));
}
