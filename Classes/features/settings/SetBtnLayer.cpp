/*
 * Lets a player at the table change volumes, silent mode and the two shields, applying each change
 * at once. init makes the panel, then the sound rows, then the shield row, and sets each control
 * from the current settings. The two on flags in MusicUtil tie the sound controls together: the
 * sliders write them, silent mode writes them and greys the sliders, and the silent switch reads
 * them to decide which way to go. Leaving the scene saves the sound settings.
 */
#include "features/settings/SetBtnLayer.h"

#include "Engine/widget/Slider.h"
#include "app/Application.h"
#include "features/settings/OnOffSwitch.h"
#include "models/session/LocalStorageModel.h"
#include "models/table/GameVideoModel.h"
#include "records/Dialog.h"
#include "util/MusicUtil.h"
#include "util/PromptText.h"

using util::MusicUtil;

namespace {

constexpr Size PanelSize{670, 368};
// Heights in the layout count down from the panel's top edge: H - 58 is y 310, 58 below the top.
constexpr float H = PanelSize.height;
// Below it, a slider switches its sound off.
constexpr float Audible = 0.05F;
constexpr int MusicValueTaps = 5;
constexpr int MusicPathTaps = 10;

void showNote(const std::string& title, const std::string& content) {
  QVCOMMONDIALOG note{.title = title, .content = content, .greenButton = {"确定"}, .closeOnOutside = true};
  EventWrapper::dispatchEvent("NTF_SHOW_COMMON_DIALOG", &note);
}

// Leaves the slider's value alone, so the volume is still there when silent mode ends. Disabling
// it matters too: a drag would run the change callback and could turn the sound back on. Either
// pointer may be null, as volumeRow stops early when it lacks one of them.
void setSliderLook(engine::Slider* slider, Sprite* icon, bool silent) {
  if (slider) {
    slider->setEnabled(!silent);
    slider->setColor(silent ? palette::Pressed : colors::White);
  }
  if (icon) icon->setPicture(silent ? "icon/set/set_close2.png" : "icon/set/set_close.png");
}

}  // namespace

bool SetBtnLayer::init() {
  if (!ModalLayer::init()) return false;
  panel_ = add(this, group(PanelSize))
               .anchor(anchors::Center)
               .at(win::sizeDevice.width / 2, win::sizeDevice.height / 2 + 80 * win::scaleY)
               .scale(win::scaleFit);
  add(panel_, nineSlice("bg/bg_set_game.png", PanelSize)).centered();
  InitMenu();
  initShield();
  // The back key closes the panel first, as a tap beside it does, rather than leaving the table under it.
  listenToKeys({.released = [this](engine::KeyEvent& key) {
    if (key.key != engine::Key::Back || !isShown()) return;
    key.stop();
    removeLayer();
  }});
  return true;
}

void SetBtnLayer::InitMenu() {
  Label* silent = add(panel_, label("静音模式", 28)).anchor(anchors::Left).at(35, H - 58);
  Menu* menu = add(panel_, menuAtOrigin());
  add(menu, touchArea(silent->size(), [this] { onMenuCall(); })).anchor(anchors::Left).at(35, H - 58);
  add(panel_, nineSlice("icon/set/line.png", {580, 8})).at(335, H - 95);

  // Builds one row and fills in the members passed by reference. With a slider 300 wide, its
  // middle lies 50 + 150 = 200 right of the icon and the last icon 50 + 150 + 60 + 150 = 410,
  // which is 60 past the slider's right end.
  const auto volumeRow = [this](const char* text, float y, float volume, void (SetBtnLayer::*changed)(float),
                                RefPtr<Sprite>& icon, RefPtr<engine::Slider>& slider) {
    Label* name = add(panel_, label(text, 28)).anchor(anchors::Left).at(35, y);
    icon = add(panel_, sprite("icon/set/set_close.png")).at(35 + name->size().width + 30, y - 2);
    slider = engine::slider("icon/set/T_02.png", "icon/set/T_01.png", "icon/set/thumb.png");
    if (!slider || !icon) return;
    const float half = slider->size().width / 2;
    add(panel_, slider.get()).at(icon->position() + Vec2{50 + half, 0});
    // The value goes in before the callback is attached, so filling in the current volume cannot
    // run it and change the flag that allOff reads below.
    slider->setValue(volume);
    slider->setCallback([this, changed](float value) { (this->*changed)(value); });
    add(panel_, sprite("icon/set/set_on.png")).at(icon->position() + Vec2{50 + half + 60 + half, 0});
  };
  volumeRow("音乐", H - 137, MusicUtil::GetMusicVolume(), &SetBtnLayer::MusicValueChanged, musicIcon_, musicSlider_);
  volumeRow("音效", H - 226, MusicUtil::GetEffectVolume(), &SetBtnLayer::EffectValueChanged, effectIcon_,
            effectSlider_);

  const bool allOff = !MusicUtil::is_background_music_on() && !MusicUtil::is_effect_music_on();
  silentSwitch_ = add(menu, onoff::createSwitch(true, [this] { callBackSwitch(); })).at(PanelSize.width - 100, H - 58);
  // The rows must be built by now, since both modes restyle their sliders and icons.
  if (allOff) {
    silentSwitch_->setIndex(onoff::On);
    openSilentMode();
  } else {
    silentSwitch_->setIndex(onoff::Off);
    closeSilentMode();
  }
}

void SetBtnLayer::initShield() {
  add(panel_, nineSlice("icon/set/line.png", {580, 8})).at(335, H - 270);
  Menu* menu = add(panel_, menuAtOrigin());
  const struct {
    const char* text;
    float x, switchX;
    int tag;
  } pills[] = {{"世界喇叭", 19, 186, Horn}, {"游戏聊天", 356, 528, Chat}};
  for (const auto& pill : pills) {
    Sprite* back = add(panel_, sprite("bg/bg_set_shield.png")).anchor(anchors::Left).at(pill.x, H - 315);
    if (back) add(back, label(pill.text, 28)).anchor(anchors::Left).at(15, back->size().height / 2);
    add(menu, createMenuToggle(pill.tag)).anchor(anchors::Left).at(pill.switchX, H - 315);
  }
}

ToggleItem* SetBtnLayer::createMenuToggle(int tag) {
  const LocalStorageModel& storage = *app->localStorageModel;
  // Storage keeps the opposite of what the switch shows: a stored true starts the switch at off.
  const bool shielded = tag == Horn ? storage.getHornShield() : storage.getChatShield();
  return onoff::createSwitch(
      !shielded, [this](MenuItem* sender) { callBackShield(static_cast<ToggleItem*>(sender)); }, tag);
}

// The flag follows the volume: 0.04 turns the music flag off, 0.05 and above turn it on.
void SetBtnLayer::MusicValueChanged(float value) {
  MusicUtil::SetMusicVolume(value);
  MusicUtil::set_is_background_music_on(value >= Audible);
}

void SetBtnLayer::EffectValueChanged(float value) {
  MusicUtil::SetEffectVolume(value);
  MusicUtil::set_is_effect_music_on(value >= Audible);
}

// Goes by the sound flags, not by the toggle's position: one sound still on is enough to choose
// silent mode. The toggle has already moved itself when this runs, so setIndex makes it agree with
// the mode chosen.
void SetBtnLayer::callBackSwitch() {
  playClick();
  if (MusicUtil::is_background_music_on() || MusicUtil::is_effect_music_on()) {
    silentSwitch_->setIndex(onoff::On);
    openSilentMode();
  } else {
    silentSwitch_->setIndex(onoff::Off);
    closeSilentMode();
  }
}

void SetBtnLayer::openSilentMode() {
  MusicUtil::set_is_background_music_on(false);
  MusicUtil::set_is_effect_music_on(false);
  setSliderLook(musicSlider_, musicIcon_, true);
  setSliderLook(effectSlider_, effectIcon_, true);
}

void SetBtnLayer::closeSilentMode() {
  MusicUtil::set_is_background_music_on(true);
  MusicUtil::set_is_effect_music_on(true);
  setSliderLook(musicSlider_, musicIcon_, false);
  setSliderLook(effectSlider_, effectIcon_, false);
}

// During a replay nothing is stored and the toggle, which has already moved, is put back: with the
// horn shield stored as true, a tap moves it from 1 to 0 and setIndex returns it to 1. Otherwise
// flipping the stored value matches the move.
void SetBtnLayer::callBackShield(ToggleItem* toggle) {
  playClick();
  LocalStorageModel& storage = *app->localStorageModel;
  const bool horn = toggle->tag() == Horn;
  if (app->gameVideoModel->isVideoGame()) {
    PromptText(engine::stage().scene(), 345 * win::scaleY, "查看录像无法屏蔽聊天/喇叭", 3);
    const bool shielded = horn ? storage.getHornShield() : storage.getChatShield();
    return toggle->setIndex(shielded ? onoff::Off : onoff::On);
  }
  if (horn) return storage.setHornShield(!storage.getHornShield());
  storage.setChatShield(!storage.getChatShield());
}

void SetBtnLayer::onMenuCall() {
  // The count only grows, so each note comes once per panel.
  ++tapCount_;
  if (tapCount_ == MusicValueTaps) showNote("背景乐数据", MusicUtil::getBackgroundValue());
  if (tapCount_ == MusicPathTaps) showNote("背景乐地址", MusicUtil::getBackgroundPath());
}

void SetBtnLayer::onTouchEnded(const Touch& touch) {
  if (!isShown() || !panel_->contains(touch.location)) removeLayer();
}

void SetBtnLayer::onExit() {
  // Saves once as the panel leaves, whichever way it was closed.
  MusicUtil::SaveSettings();
  removeAllEventListeners();
  ModalLayer::onExit();
}
