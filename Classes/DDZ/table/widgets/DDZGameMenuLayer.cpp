/*
 * Sets the back and chat buttons at the table's right edge and shows short notices near its
 * middle. A button only plays the click and dispatches an event, leaving the work to the
 * listeners. The tip layer turns two game events into notices, each a sprite of its own that fades
 * and removes itself.
 */
#include "DDZ/table/widgets/DDZGameMenuLayer.h"

#include <algorithm>

#include "DDZ/DDZFacade.h"
#include "DDZ/models/DDZDeckModel.h"
#include "Engine/action/Actions.h"
#include "Engine/scene/Label.h"
#include "Engine/scene/Placing.h"
#include "Engine/scene/SpriteFrame.h"
#include "Engine/widget/Menu.h"
#include "ui/widgets/LabelButton.h"
#include "util/MusicUtil.h"
#include "util/WindowUtil.h"

using namespace engine;

namespace {

constexpr int AppointedLord = 1;
constexpr int TipOpacity = 165;
constexpr float TipFontSize = 26;
// The notices over the hand.
constexpr const char* Redeal = "本局无人叫地主，重新发牌";
constexpr const char* Appointed = "无人叫地主达3次，系统指定地主";

void clickThen(const char* event) {
  util::MusicUtil::PlayEffectMusic("ddz/music/sfx_click.mp3");
  EventWrapper::dispatchEvent(event);
}

}  // namespace

namespace {

constexpr const char* BackPicture = "ddz/button/btn_game_back.png";

// Shared by init and backLeft, so the button and what stands beside it agree on the edge.
float backRight() { return win::adaptX + win::sizeAdapt.width - 20 * win::scaleX; }

}  // namespace

// Must use the same picture and scale as init does. If the picture can't be loaded, the width is 0
// and the right edge is returned.
float DDZGameMenuLayer::backLeft() {
  const SpriteFrame* picture = SpriteFrame::fromFile(BackPicture);
  const float width = picture ? picture->size().width : 0;
  return backRight() - width * win::scaleFit * win::scaleExtra;
}

void DDZGameMenuLayer::init() {
  const float s = win::scaleFit * win::scaleExtra;
  Menu* menu = add(this, menuAtOrigin());
  add(menu, LabelButton::createDisabledButton(BackPicture, [] { clickThen("DDZ_NTF_GAME_EXIT"); }))
      .scale(s)
      .anchor(anchors::Right)
      .at(backRight(), win::height() - 60 * win::scaleY);
  add(menu, menuItem(sprite("ddz/button/btn_chat_normal.png"), sprite("ddz/button/btn_chat_pressed.png"),
                     [] { clickThen("DDZ_NTF_CHAT_LAYER"); }))
      .scale(s)
      .anchor(anchors::BottomRight)
      .at(win::adaptX + win::sizeAdapt.width - 5 * win::scaleX, 55 * win::scaleFit);
}

DDZTipSprite::DDZTipSprite(const std::string& text) {
  // Lets the fade that showTip runs on the whole tip reach the band and the text.
  setCascadesOpacity(true);
  setCascadesColor(true);
  Sprite* band = add(this, sprite("ddz/bg/bg_start_anim.png"));
  if (band) {
    setSize(band->size());
    place(band).centered();
  }
  add(this, label(text, TipFontSize)).centered().opacity(TipOpacity);
}

void DDZTipLayer::init() {
  // Tips inherit scale and place from this empty holder.
  holder_ = add(this, make<Sprite>()).scale(win::scaleFit).at(win::width() / 2, win::height() / 2 + 50 * win::scaleY);
}

void DDZTipLayer::onEnter() {
  Layer::onEnter();
  addEventListener("DDZ_NTF_ABANDON", [this] { showTip(Redeal); });
  addEventListener("DDZ_NTF_LANDLORD_THREE", [this] {
    if (gddz && gddz->deckModel->getLordType() == AppointedLord) showTip(Appointed);
  });
}

void DDZTipLayer::onExit() {
  removeAllEventListeners();
  Layer::onExit();
}

void DDZTipLayer::preloadGlyphs() const {
  // Needs init to have made the holder. The longer axis of its world transform gives the scale on
  // screen, which the glyphs are rasterised for.
  const Transform toWorld = holder_->worldTransform();
  const float scale = std::max(toWorld.xAxis.length(), toWorld.yAxis.length());
  for (const char* notice : {Redeal, Appointed}) Label::preloadGlyphs(notice, TipFontSize, 0, scale);
}

void DDZTipLayer::showTip(const std::string& text) {
  DDZTipSprite* tip = add(holder_, DDZTipSprite::create(text));
  // The tip leaves the holder after 2 + 0.5 seconds. A second notice within that time doesn't
  // replace the first; both run their course.
  tip->runAction(act::sequence(act::show(), act::delay(2), act::fadeOut(0.5f), act::hide(), act::removeSelf()));
}
