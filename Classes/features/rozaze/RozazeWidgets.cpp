/*
 * Builds the button pictures, ring cells and win panel of the prize wheel. Cells are driven by
 * events instead of direct calls: a twinkle event carrying a cell's index reveals it, a start
 * event clears the last result, and later events mark the winning cell by index. The win panel
 * looks its prize up in the model by sequence number and, when closed by a touch, announces that
 * with an event.
 */
#include "features/rozaze/RozazeWidgets.h"

#include <algorithm>

#include "app/Application.h"
#include "config/Props.h"
#include "models/games/RozazeModel.h"
#include "ui/amounts/AtlasDigit.h"

namespace {

constexpr Color Won{191, 77, 16};
constexpr Color PrizeRed{188, 0, 0};
constexpr float BlinkStep = 0.5f;
constexpr Size DigitSize{22, 31};

}  // namespace

Sprite* getButtonSprite(const std::string& background, const std::string& text, float dx, float dy) {
  Sprite* look = place(sprite(background)).cascading();
  if (!look || text.empty()) return look;
  add(look, sprite(text)).at(look->width() / 2 + dx, look->height() / 2 + dy);
  return look;
}

Sprite* getMultSprite(int multiple, const std::string& background, const std::string& icon, const std::string& digits) {
  Sprite* look = place(sprite(background)).cascading();
  if (!look) return nullptr;
  const std::vector<AtlasDigit::Metrics> metrics(10, {0, DigitSize.width});
  RefPtr<AtlasDigit> strip =
      AtlasDigit::create(digits, static_cast<int>(DigitSize.width), static_cast<int>(DigitSize.height), metrics);
  Sprite* mark = sprite(icon);
  // A negative multiple is drawn as 0, since the digit strip takes an unsigned number.
  Node* number = strip ? strip->getNumberNode(static_cast<unsigned>(std::max(multiple, 0))) : nullptr;
  const float markWidth = mark ? mark->width() : 0;
  const float numberWidth = number ? number->width() : 0;
  // Centres icon and number as one group; a missing part counts as zero width. On a background 200
  // wide, a 30 wide icon and a 44 wide number give a left edge of 63, and the number starts at 93.
  const float left = look->width() / 2 - (markWidth + numberWidth) / 2;
  const float middle = look->height() / 2;
  if (mark) add(look, mark).anchor(anchors::Left).at(left, middle);
  if (number) add(look, number).anchor(anchors::Left).at(left + markWidth, middle);
  return look;
}

bool RozazeItem::init() {
  cover_ = add(this, group());
  prize_ = add(this, sprite(picture_));
  // An empty sprite stands in for a missing picture, so the code that places and reveals the prize
  // can use prize_ without a check.
  if (!prize_) prize_ = add(this, make<Sprite>());
  place(prize_).scale(0.65f).at(0, 13).hidden();
  countLabel_ = add(this, label("×" + util::formatNumber(count_), 22)).at(0, -35).hidden();
  return true;
}

// The label's visibility is the only record of the reveal; the twinkle event sets it and no later
// event here hides it again.
bool RozazeItem::isRevealed() const { return countLabel_->isVisible(); }

void RozazeItem::onEnter() {
  Sprite::onEnter();
  addEventListener("ROZAZE_ITEM_START", [this] {
    countLabel_->setTextColor(colors::White);
    cover_->setVisible(false);
    stopAllActions();
    // Stopping the winner's pulse midway can leave the cell shrunk, so the scale is reset as well.
    setScale(1);
  });
  addEventListener("ROZAZE_ITEM_TWINKLE", [this](Event* event) {
    if (event->asInt() != index_) return;
    prize_->setVisible(true);
    countLabel_->setVisible(true);
  });
  addEventListener("ROZAZE_ITEM_OVER",
                   [this](Event* event) { countLabel_->setTextColor(event->asInt() == index_ ? Won : colors::White); });
  addEventListener("ROZAZE_ITEM_ROZAZEED", [this](Event* event) {
    if (event->asInt() != index_) return countLabel_->setTextColor(colors::White);
    countLabel_->setTextColor(Won);
    runAction(act::forever(act::sequence(act::scaleTo(0.15f, 0.8f), act::scaleTo(0.2f, 1), act::delay(0.3f))));
  });
}

void RozazeItem::onExit() {
  removeAllEventListeners();
  Sprite::onExit();
}

// Clears the old cover first, so repeated calls don't stack blinking sprites. The group is made
// visible again because the start event hides it.
void RozazeItem::showIdleAnim(bool on) {
  cover_->stopAllActions();
  cover_->removeAllChildren();
  cover_->setVisible(true);
  if (!on) return;
  Sprite* cover = add(cover_, sprite("rozaze/bg_grid_cover.png"));
  if (!cover) return;
  // Neighbours blink in turn.
  const bool startsShown = index_ % 2 == 0;
  // Cell 0 starts covered and cell 1 uncovered, and both swap every half second. With an even ring
  // size, the last and first cells alternate too.
  cover->setVisible(startsShown);
  Action* first = startsShown ? act::hide() : act::show();
  Action* second = startsShown ? act::show() : act::hide();
  cover->runAction(act::forever(act::sequence(act::delay(BlinkStep), first, act::delay(BlinkStep), second)));
}

std::string RozazedItem::prizeText(const QVROZAZEITEM& prize, int multiple) {
  // A multiple below 1 counts as 1, and widening before the product keeps it from overflowing an
  // int. Multiple 5 of 200 gives 1000.
  return config::getPropName(prize.id) + "×" +
         util::formatNumber(static_cast<int64_t>(std::max(multiple, 1)) * prize.num);
}

bool RozazedItem::init() {
  if (!initWithColor(Shade)) return false;
  const QVROZAZEITEM prize = app->rozazeModel->getRozazeItem(seq_);
  // Children of the box use unscaled coordinates; only the box's own offset needs scale_, so a
  // scale of 0.5 lifts it 26 above the centre.
  Node* box = add(this, group()).scale(scale_).at(win::center() + Vec2{0, 52 * scale_});
  add(box, nineSlice("rozaze/bg_history_content.png", {550, 350}));
  // The prize's name stands on a light plate of its own, which its dark red asks for.
  add(box, nineSlice("rozaze/bg_prize_plate.png", {504, 84})).at(0, -98);
  add(box, label("恭喜你", 50)).at(96, 76);
  add(box, label("转得了", 30)).at(96, 20);
  Sprite* glow = add(box, sprite("bg/bg_light_branch.png")).at(-122, 43);
  if (glow) add(glow, sprite(config::getPropIconFile(prize.id))).at(glow->size().center());
  add(box, label(prizeText(prize, multiple_), 36)).at(0, -98).textColor(PrizeRed);
  return true;
}

void RozazedItem::onEnter() {
  ModalLayer::onEnter();
  // Closing on this event skips the click sound and the close event that a touch sends.
  addEventListener("NTF_ROZAZE_CLOSE", [this] {
    stopAllActions();
    removeFromParent();
  });
}

void RozazedItem::onExit() {
  removeAllEventListeners();
  ModalLayer::onExit();
}

void RozazedItem::onClose() {
  stopAllActions();
  playClick();
  dispatchEvent("ROZAZEEDITEM_CLOSE");
  removeFromParent();
}
