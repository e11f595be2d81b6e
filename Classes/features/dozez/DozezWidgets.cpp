/*
 * Draws the pieces of the fruit board: prize cells, the connectors between them, the effect that
 * plays over a cell, the energy counter and the boxes. Cells, effects and boxes replace their
 * child nodes when their state changes, while a connector switches between two fixed sprites.
 * Connectors learn of a new light from an event, and the effect reports the end of a single light
 * with another. Taps on the counter and the boxes also leave as events.
 */
#include "features/dozez/DozezWidgets.h"

#include "Engine/animation/Armature.h"
#include "app/Application.h"
#include "config/Props.h"
#include "models/games/DozezModel.h"
#include "util/MusicUtil.h"

namespace {

// The icon and amount layout is shared by DozezItem and DozezSelect::prizeNode, so the prize
// inside the effect matches the one in the cell.
constexpr float IconScale = 0.55f;
constexpr Vec2 IconAt{0, 8};
constexpr Vec2 AmountAt{0, -35};
constexpr Size ButtonArea{100, 100};
constexpr float EnergyEffectSeconds = 1;

const char* const CellEffect = "Ani_dozez_btn";

// "x" and the short count, in the lit or the plain figures.
Node* amountLabel(int64_t amount, bool lit) {
  return bitmapLabel("x" + util::formatNumber(amount), lit ? "fonts/fnt_58.fnt" : "fonts/fnt_57.fnt");
}

void playEffect(const char* path) { util::MusicUtil::PlayEffectMusic(path); }

}  // namespace

bool DozezItem::init() {
  showBase();
  add(this, sprite(config::getPropIconFile(cell_.id))).scale(IconScale).at(IconAt);
  showAmount();
  return true;
}

void DozezItem::showBase() {
  if (base_) base_->removeFromParent();
  // The base is added again after the icon when a cell lights up, so it needs the negative z to
  // stay behind the icon and the amount.
  base_ = add(this, sprite(cell_.lit ? "dozez/bg_dozez_item_light.png" : "dozez/bg_dozez_item_common.png")).z(-1);
}

void DozezItem::showAmount() {
  if (amount_) amount_->removeFromParent();
  // The cast comes before the product, so it is worked out in 64 bits: 500,000,000 times 10 would
  // not fit in 32. The label is rebuilt rather than edited because lit and plain amounts use
  // different fonts.
  amount_ = add(this, amountLabel(static_cast<int64_t>(cell_.num) * multiple_, cell_.lit)).at(AmountAt);
}

// Lighting goes one way here, and a second call returns without rebuilding anything.
void DozezItem::updateLight() {
  if (cell_.lit) return;
  cell_.lit = true;
  showBase();
  showAmount();
}

bool DozezLine::init() {
  normal_ = add(this, sprite("dozez/bg_dozez_line_normal.png"));
  light_ = add(this, sprite("dozez/bg_dozez_line_light.png"));
  updateLight();
  return true;
}

void DozezLine::onEnter() {
  Sprite::onEnter();
  // The connector listens only while it is on stage; onExit drops the listener before the base
  // class leaves.
  addEventListener("NTF_DOZEZ_LIGHT_FINISH", &DozezLine::onLightFinish);
}

void DozezLine::onExit() {
  removeAllEventListeners();
  Sprite::onExit();
}

// Shows one of the two sprites at a time. The null checks let it run before init has made them.
void DozezLine::updateLight() {
  if (normal_) normal_->setVisible(!isLit());
  if (light_) light_->setVisible(isLit());
}

void DozezLine::onLightFinish(const QVBENKOREWARD& reward) {
  // A matching id is not enough: the model must already count the cell as lit for this connector's
  // type. The model therefore has to be updated before the event is sent, or the end stays dark.
  // One event lights at most one end.
  if (reward.benkoid == left_.benkoid && app->dozezModel->isLightDozezId(type_, left_.benkoid)) {
    left_.lit = true;
  } else if (reward.benkoid == right_.benkoid && app->dozezModel->isLightDozezId(type_, right_.benkoid)) {
    right_.lit = true;
  }
  updateLight();
}

Node* DozezSelect::prizeNode() const {
  Node* prize = group();
  add(prize, sprite(config::getPropIconFile(cell_.id))).scale(IconScale).at(IconAt);
  // The amount uses the lit figures whatever cell_.lit says, since this prize appears only inside
  // the light effect.
  add(prize, amountLabel(static_cast<int64_t>(cell_.num) * multiple_, true)).at(AmountAt);
  return prize;
}

// Clears whatever was playing, puts the prize on the effect's "pt" bone and plays the movement
// once. The handler is set before play so that it also hears the first frames.
void DozezSelect::play(const std::string& movement, std::function<void(const std::string&)> onEvent) {
  removeAllChildren();
  engine::Armature* effect = add(this, engine::armature(CellEffect));
  effect->setBoneDisplay("pt", prizeNode());
  effect->setFrameEventHandler(std::move(onEvent));
  effect->play(movement, engine::Armature::Loop::Once);
}

void DozezSelect::showSingleAnim(const QVBENKOREWARD& reward) {
  // The reward is kept in a member because the callbacks run later, when the caller's reference
  // may be gone. The chain is "press" until "end", then "select" until "selectEnd", then the
  // closing event.
  reward_ = reward;
  play("press", [this](const std::string& event) {
    if (event != "end") return;
    removeAllChildren();
    showSingleEnd();
  });
}

void DozezSelect::showSingleEnd() {
  removeAllChildren();
  // Only the sound depends on the board being visible. The animation and its closing event go on
  // while it is hidden, so whatever waits for that event still moves on.
  if (!app->dozezModel->getHidden()) playEffect("music/sfx_dozez_light.mp3");
  play("select", [this](const std::string& event) {
    if (event != "selectEnd") return;
    removeAllChildren();
    const QVBENKOREWARD reward = reward_;
    dispatchEvent("NTF_DOZEZ_LIGHT_ANIM_END", &reward);
  });
}

// Unlike showSingleAnim, this sends no event when it is done; it only clears itself at "change".
void DozezSelect::showLineAnim(const QVBENKOREWARD& reward) {
  reward_ = reward;
  play("select_small", [this](const std::string& event) {
    if (event == "change") removeAllChildren();
  });
}

bool DozezEnergy::init() {
  add(this, sprite("dozez/bg_energy_value.png"));
  effect_ = add(this, group());
  value_ = add(this, atlasLabel("0", "dozez/num_dozez_energy.png", {16, 22}, '0')).anchor(anchors::Center);
  add(this, menuAtOrigin({touchArea(ButtonArea, [] {
        playClick();
        dispatchEvent("NTF_DOZEZ_HELP_LAYER");
      })}));
  return true;
}

void DozezEnergy::updateView(int energy) {
  energy_ = energy;
  // Stops the clean-up timer of an earlier update. Otherwise, with updates at 0 and 0.6 seconds,
  // the first timer would fire at 1 second and wipe the second effect after 0.4.
  effect_->stopAllActions();
  effect_->removeAllChildren();
  add(effect_, engine::playingArmature(CellEffect, "nengliang", 1, engine::Armature::Loop::Once));
  effect_->runAction(
      act::sequence(act::delay(EnergyEffectSeconds), act::call([this] { effect_->removeAllChildren(); })));
  if (value_) value_->setText(str_format("%d", energy));
}

bool DozezBox::init() {
  boxNode_ = add(this, group());
  textNode_ = add(this, group()).at(0, -35);
  // The touch area sits outside boxNode_ and textNode_, so updateView can empty both without
  // losing the button. A tap sends the event in every status.
  add(this, menuAtOrigin({place(touchArea(ButtonArea, [this] {
                            playClick();
                            dispatchEvent("EVT_DOZEZ_BOX_CONFIG", ValueMap{{"type", type_}, {"boxid", box_.boxid}});
                          })).at(0, 20)}));
  updateView();
  return true;
}

void DozezBox::updateView() {
  enum Status { Locked = 0, Claimable = 1, Claimed = 2 };
  boxNode_->removeAllChildren();
  textNode_->removeAllChildren();
  switch (box_.status) {
    case Claimable:
      add(boxNode_, engine::playingArmature("Ani_dozez_bg", "Animation2", 1, engine::Armature::Loop::Ambient))
          .at(0, 15);
      // The animations count from 1 and the picture files from 0: index_ 2 plays Animation3 but
      // loads the files ending in _2.
      add(boxNode_, engine::playingArmature("Ani_dozez_box", str_format("Animation%d", index_ + 1), 1,
                                            engine::Armature::Loop::Ambient))
          .at(0, 20);
      add(textNode_, sprite("dozez/bg_dozez_box_open.png"));
      add(textNode_, sprite("dozez/txt_dozez_line_receive.png"));
      return;
    case Claimed:
      add(boxNode_, sprite(str_format("dozez/btn_dozez_box_open_%d.png", index_))).at(0, 20);
      add(textNode_, sprite("dozez/bg_dozez_box_close.png"));
      add(textNode_, sprite("dozez/txt_dozez_line_finish.png"));
      return;
    // Takes Locked and also any status not named in the enum, so an unexpected value is drawn as a
    // closed box.
    default:
      add(boxNode_, sprite(str_format("dozez/btn_dozez_box_close_%d.png", index_))).at(0, 20);
      add(textNode_, sprite("dozez/bg_dozez_box_close.png"));
      add(textNode_, sprite(str_format("dozez/txt_dozez_line_%d.png", index_)));
  }
}
