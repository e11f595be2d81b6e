/*
 * Runs the prize draw: a ring of seven prizes, a progress bar, a draw button and a button for each
 * grade when there are several. configs_ holds the grades and awards_ the prizes; selectedTier_
 * picks what is shown. Pressing draw only sends EVT_MAMMON_DRAW; NTF_MAMMON_START_DRAW then calls
 * startDraw, which moves the hidden node drive_ while onUpdateSmear turns its x into slots, until
 * onTimerEnd and onShowAward finish. Closing shrinks the dialog into its button without removing
 * it, and the model's hide flag records that; extendRootNode grows it again.
 */
#include "features/mammon/MammonDialog.h"

#include <algorithm>
#include <array>

#include "Engine/core/Random.h"
#include "app/Application.h"
#include "config/DisplayText.h"
#include "config/Props.h"
#include "hall/HallKit.h"
#include "models/games/MammonModel.h"
#include "records/Unset.h"
#include "ui/widgets/CloseButton.h"
#include "ui/widgets/LabelButton.h"
#include "util/EffectUtil.h"
#include "util/MusicUtil.h"

namespace {

// In units of the background picture: the centre of the ring, and its slots clockwise from the top.
constexpr Vec2 MAMMON_BG_CENTRE{326, 323};
constexpr float MAMMON_RADIUS = 159;
// Only the top slot uses the radius: 323 + 159 = 482. The rest are offsets in mirrored pairs, such
// as slot 1 at {144, 108} and slot 6 at {-144, 108}.
constexpr std::array<Vec2, mammon::Slots> MAMMON_ITEM_POS{
    {MAMMON_BG_CENTRE + Vec2{0, MAMMON_RADIUS}, MAMMON_BG_CENTRE + Vec2{144, 108}, MAMMON_BG_CENTRE + Vec2{171, -34},
     MAMMON_BG_CENTRE + Vec2{75, -150}, MAMMON_BG_CENTRE + Vec2{-75, -150}, MAMMON_BG_CENTRE + Vec2{-171, -34},
     MAMMON_BG_CENTRE + Vec2{-144, 108}}};
constexpr float FullBar = 264;
constexpr float BarHeight = 30;
constexpr float LeastBar = 30;
constexpr Color ButtonPressed{166, 166, 166};
constexpr Color CountColor{253, 196, 0};
constexpr int DimLabel = 178;
constexpr float PanelSeconds = 0.3f;
// Nearest ghost first, fading with distance: 80%, 60% and 35% of 255.
constexpr int GhostOpacity[mammon::Ghosts] = {204, 153, 89};
constexpr Vec2 RopeTop{626, 570};
constexpr float RopeBelowTop = 38;
constexpr float TierGap = 8;
constexpr Size DrawSize{282, 67};
constexpr float DrawY = 85;
constexpr float HelpGap = 8;
constexpr Vec2 RecordAt{578, 40};

const char* const OpeningTips[] = {"结算赢的豆拜财神，存满即可开启大奖！", "每局赢豆拜一拜，中奖不见怪！",
                                   "每天拜一拜，早晚高富帅", "只有赢豆才能拜财神哦！", "存入银票越多，开奖越大。"};
const char* const GradeTips[] = {"存入银票，存满即可开启大奖！", "每局拜一拜，中奖不见怪！", "每天拜一拜，早晚高富帅"};
constexpr const char* ReadyTip = "现在可以抽取奖品了，祝君好运。";

template <size_t N>
const char* pick(const char* const (&texts)[N]) {
  // N is deduced from the array; for five texts the indexes run from 0 to 4.
  return texts[engine::random::between(0, static_cast<int>(N) - 1)];
}

MammonModel* model() { return app->mammonModel; }

// A picture that turns darker under the finger.
Sprite* pressedSprite(const std::string& path) {
  Sprite* look = sprite(path);
  if (look) look->setColor(ButtonPressed);
  return look;
}

}  // namespace

bool MammonItem::init() {
  Sprite* frame = add(this, sprite(framePicture(tier_, tierCount_))).get();
  if (frame) setSize(frame->size());
  place(frame).centered();
  const int id = static_cast<int>(prop_.id);
  add(this, sprite(config::getPropIconFile(id))).at(width() / 2, height() / 2 + 10).scale(0.7f);
  // A negative number is raised to 0 first, as the unsigned cast would make -1 an enormous count.
  add(this, label("x" + config::getCalculateMoney(static_cast<uint64_t>(std::max<int64_t>(prop_.num, 0))), 22))
      .at(width() / 2, height() / 2 - 36)
      .textColor(CountColor);
  setAnchor(anchors::Center);
  return true;
}

// The frame depends on how many grades there are: the middle one is red among three but purple
// among two, which use brown and purple alone.
std::string MammonItem::framePicture(int tier, int tierCount) {
  if (tierCount >= 3) {
    if (tier == mammon::Middle) return "mammon/mammon_item_red.png";
    return tier == mammon::High ? "mammon/mammon_item_purple.png" : "mammon/mammon_item_brown.png";
  }
  return tier >= mammon::Middle ? "mammon/mammon_item_purple.png" : "mammon/mammon_item_brown.png";
}

Vec2 MammonDialog::slotPosition(int slot) {
  // Clamped, so a slot outside the ring takes the nearest end: -1 gives slot 0 and 7 gives slot 6.
  return MAMMON_ITEM_POS[static_cast<size_t>(std::clamp(slot, 0, mammon::Slots - 1))];
}

std::string MammonDialog::titlePicture(int tier) {
  if (tier >= mammon::High) return "mammon/mammon_txt_high.png";
  if (tier == mammon::Middle) return "mammon/mammon_txt_middle.png";
  return "mammon/mammon_txt_privy.png";
}

MammonDialog::~MammonDialog() {
  // The flags live in the model and outlast the dialog. Left set, getMammonning would block the
  // next dialog's draws and getMammonHide would make MammonButton ask for a dialog that is gone.
  model()->setMammonning(false);
  model()->setMammonHide(false);
}

bool MammonDialog::init() {
  // With no grade there is nothing to select, and configs_.front() below needs at least one.
  if (!ModalLayer::init() || configs_.empty()) return false;
  selectedTier_ = configs_.front().type;
  initView();
  initProgress();
  updateItems(selectedTier_);
  initSmear();
  addPhysicKey();
  return true;
}

void MammonDialog::onEnter() {
  ModalLayer::onEnter();
  addEventListener("NTF_MAMMON_START_DRAW", [this] { startDraw(model()->getSeqId()); });
  addEventListener("NTF_MAMMON_UPDATE_VIEW", [this] { updateView(model()->getConfigs()); });
  addEventListener("NTF_MAMMON_UPDATE_ITEM", &MammonDialog::onMammonItemsUpdate);
}

void MammonDialog::onExit() {
  removeAllEventListeners();
  unscheduleAll();
  ModalLayer::onExit();
}

QVMAMMONCONFIG MammonDialog::configOf(int tier) const {
  const auto found = std::ranges::find(configs_, tier, &QVMAMMONCONFIG::type);
  // An unknown grade gives a record with only its type set, so callers need no check of their own.
  return found == configs_.end() ? QVMAMMONCONFIG{.type = tier} : *found;
}

void MammonDialog::initView() {
  // Starts at the button's position with scale 0, so that extendRootNode can grow it out to the
  // centre.
  root_ = add(this, group()).at(model()->getMammonButtonPos()).scale(0);
  background_ = add(root_, sprite("mammon/mammon_bg.png")).at(52, 15);
  add(root_, sprite("mammon/mammon_figure.png")).at(-325, -115);
  // The bubble stands over the figure, narrow enough to keep clear of the seats' heads beside the board, its tail on
  // the envelope.
  bubble_ = add(root_, nineSlice("bg/bg_deep_pop_edge.png", {218, 150}, {22, 33, 20, 20})).at(-281, 179);
  tip_ = add(root_, label("", 28)).at(-276, 179).wrap(6 * 28, Align::Left);
  // The cross stands a little inside the board's top-right corner, as every dialog's does.
  auto* close = LabelButton::createClickedGrayButton("button/btn_green_close.png", [this] { onClose(); });
  closing::stack(close);
  add(root_, menuAtOrigin({close}));
  const Size board = background_ ? background_->size() : Size{};
  place(close).at(background_ ? background_->position() + Vec2{board.width / 2 - 10, board.height / 2 - 10}
                              : Vec2{430, 280});

  Node* bg = background_ ? static_cast<Node*>(background_.get()) : root_.get();
  // Siblings draw in the order they are added, so the moving highlight passes over the prizes.
  foreground_ = add(bg, group());
  itemLayer_ = add(bg, group());
  smearLayer_ = add(bg, group());
  title_ = add(bg, sprite(titlePicture(selectedTier_))).at(MAMMON_BG_CENTRE);
  updateFg(selectedTier_);
  initTierButtons(bg);

  // Inside the board's lower right corner, under the grades' rope.
  auto* record = LabelButton::createLabelButton(
      "最近记录", [this] { onRecord(); }, palette::Mint, 26, false, false, 0, false);
  add(bg, menuAtOrigin({record}));
  place(record).at(RecordAt);

  const QVMAMMONCONFIG& first = configs_.front();
  // A cost below 1 is never ready; otherwise 0 of 0 would pass as full.
  setTip(first.depositmoney < first.cost || first.cost < 1 ? pick(OpeningTips) : ReadyTip);
}

void MammonDialog::initTierButtons(Node* background) {
  const int tiers = static_cast<int>(configs_.size());
  // A single grade needs no choice; tierButtons_ stays empty and halo_ null, which selectMenuClick
  // allows for.
  if (tiers < 2) return;
  const bool small = tiers >= 3;
  const float ropeLength = small ? 475 : 375;
  // Drawn lying down and turned by 90 degrees, so it hangs from its top end; the knot then sits at
  // 570 - 475 = 95 or 570 - 375 = 195.
  add(background, nineSlice("mammon/mammon_red_line.png", {ropeLength, 6}, {1, 0, 2, 3}))
      .anchor(0, 0.5f)
      .rotation(90)
      .at(RopeTop);
  add(background, sprite(small ? "mammon/mammon_knot_small.png" : "mammon/mammon_knot.png"))
      .at(RopeTop.x, RopeTop.y - ropeLength);
  const std::string dim = small ? "mammon/mammon_btn_dim_small.png" : "mammon/mammon_btn_dim.png";
  const std::string light = small ? "mammon/mammon_btn_light_small.png" : "mammon/mammon_btn_light.png";
  Menu* menu = add(background, menuAtOrigin());
  // Each button hangs by its top edge. The first is at 570 - 38 = 532; with buttons 100 high the
  // next would follow at 424 and 316.
  float top = RopeTop.y - RopeBelowTop;
  halo_ = add(background, sprite("mammon/mammon_btn_aperture.png")).hidden();
  for (int k = 0; k < std::min(tiers, 3); ++k) {
    const int tier = configs_[static_cast<size_t>(k)].type;
    MenuItem* button =
        add(menu, menuItem(sprite(dim), pressedSprite(dim), sprite(light), [this, tier] { selectMenuClick(tier); }))
            .anchor(anchors::Top)
            .at(RopeTop.x, top);
    const Size size = button->size();
    // Only numbers 1 to 3 name a picture here, so any other grade takes the nearest.
    tierLabels_.emplace_back(
        add(button, sprite(str_format("mammon/mammon_txt_%d.png", std::clamp(tier, 1, 3)))).centered());
    // The chosen grade's button is disabled: it shows the lit picture and cannot be pressed again.
    button->setEnabled(tier != selectedTier_);
    if (tierLabels_.back()) tierLabels_.back()->setOpacity(tier == selectedTier_ ? 255 : DimLabel);
    if (tier == selectedTier_) place(halo_).at(RopeTop.x, top - size.height / 2 + 10).visible(true);
    tierButtons_.emplace_back(button);
    top -= size.height + TierGap;
  }
  // Behind the buttons, although it was added after their menu.
  if (halo_) halo_->setZ(-1);
}

void MammonDialog::initProgress() {
  Node* bg = background_ ? static_cast<Node*>(background_.get()) : root_.get();
  Sprite* progress = add(bg, sprite("mammon/mammon_progress_bg.png")).at(334, 38);
  if (!progress) return;
  const Size size = progress->size();
  NineSlice* normal = nineSlice("mammon/mammon_btn_draw.png", DrawSize);
  NineSlice* pressed = nineSlice("mammon/mammon_btn_draw.png", DrawSize);
  if (pressed) pressed->setColor(ButtonPressed);
  drawButton_ = menuItem(normal, pressed, nineSlice("mammon/mammon_btn_draw.png", DrawSize), [this] { onDraw(); });
  add(progress, menuAtOrigin({drawButton_.get()}));
  place(drawButton_).at(size.width / 2, DrawY);
  fee_ = add(drawButton_, sprite("mammon/mammon_txt_fee.png")).centered();
  drawCount_ = add(drawButton_, atlasLabel("", "mammon/mammon_txt_num.png", {26, 32})).centered();
  // Beside the draw button, at its right end.
  auto* help = LabelButton::createClickedGrayButton("mammon/mammon_btn_help.png", [this] { onHelp(); });
  add(progress, menuAtOrigin({help}));
  // From the centre: half the button, 141, the gap of 8, then half the help picture's own width.
  place(help).at(size.width / 2 + DrawSize.width / 2 + HelpGap + help->width() / 2, DrawY);
  Sprite* barPicture = sprite("mammon/mammon_progress_bar.png");
  progressWidth_ = FullBar;
  bar_ = add(progress, nineSlice("mammon/mammon_progress_bar.png", {FullBar, BarHeight})).anchor(0, 0.5f).at(24, 32);
  barLabel_ = add(progress, label("", 20)).at(size.width / 2, 32);
  const QVMAMMONCONFIG first = configOf(selectedTier_);
  const float least = barPicture ? barPicture->width() : LeastBar;
  const float width = mammon::barWidth(first.depositmoney, first.cost, least, FullBar);
  // A width of 0 hides the bar, while its size still stays at the least width or above.
  if (bar_) place(bar_).size(std::max(width, least), BarHeight).visible(width > 0);
  barLabel_->setText(str_format("%d/%d", first.depositmoney, first.cost));
  updateMenuState(first.depositmoney, first.cost);
}

void MammonDialog::initSmear() {
  const Vec2 start = slotPosition(0);
  smear_ = add(smearLayer_, sprite("mammon/mammon_item_yellow.png")).at(start).hidden();
  for (int k = 0; k < mammon::Ghosts; ++k) {
    ghosts_[k] = add(smearLayer_, sprite("mammon/mammon_item_yellow.png")).at(start).opacity(GhostOpacity[k]).hidden();
  }
  // Never seen: its x alone is used, as the run's step counter that an eased move can animate.
  drive_ = add(this, group()).hidden();
}

void MammonDialog::addPhysicKey() {
  listenToKeys({.released = [this](engine::KeyEvent& key) {
    // A dialog shrunk into its button still exists, so it must let the back key pass to others.
    if (key.key != engine::Key::Back || model()->getMammonHide()) return;
    key.stop();
    onClose();
  }});
}

void MammonDialog::extendRootNode() {
  // A closing move may still be under way and would pull against this one.
  root_->stopAllActions();
  root_->runAction(
      act::expoOut(act::spawn(act::moveTo(PanelSeconds, win::center()), act::scaleTo(PanelSeconds, win::scaleFit))));
  for (Node* node : {static_cast<Node*>(bubble_.get()), static_cast<Node*>(tip_.get())}) {
    if (!node) continue;
    node->stopAllActions();
    // An earlier opening may have faded these to 0; shown again for 3 seconds, they fade within 1.
    node->setOpacity(255);
    node->runAction(act::sequence(act::delay(3), act::fadeOut(1)));
  }
}

void MammonDialog::setTip(const std::string& text) { tip_->setText(text); }

void MammonDialog::updateProgress(int deposit, int cost) {
  const float width = mammon::barWidth(deposit, cost, LeastBar, progressWidth_);
  if (bar_) place(bar_).size(width, BarHeight).visible(width > 0);
  barLabel_->setText(str_format("%d/%d", deposit, cost));
}

void MammonDialog::updateMenuState(int deposit, int cost) {
  if (!drawButton_) return;
  const Size button = drawButton_->size();
  const int draws = mammon::drawsPaid(deposit, cost);
  if (draws < 1) {
    drawCount_->setText("");
    // A paid state has moved the fee picture aside for the count, so it goes back to the middle.
    if (fee_) place(fee_).anchor(anchors::Center).at(button.width / 2, button.height / 2);
    drawButton_->setEnabled(false);
    for (Node* node : {static_cast<Node*>(drawButton_.get()), static_cast<Node*>(fee_.get()),
                       static_cast<Node*>(drawCount_.get())}) {
      ColorUtil::gray(node);
    }
    return;
  }
  // Set before the layout below, which measures the label's width.
  drawCount_->setText(str_format(":%d", draws));
  const float feeWidth = fee_ ? fee_->width() : 0;
  constexpr float Gap = 10;
  // Centres picture, gap and count as one group. With a button of 282, a fee of 100 and a count of
  // 40, left is (282 - 100 - 10 - 40) / 2 = 66: the fee spans 66 to 166, the count 176 to 216.
  const float left = (button.width - feeWidth - Gap - drawCount_->width()) / 2;
  if (fee_) place(fee_).anchor(anchors::Left).at(left, button.height / 2);
  place(drawCount_).anchor(anchors::Right).at(button.width - left, button.height / 2);
  drawButton_->setEnabled(true);
  for (Node* node :
       {static_cast<Node*>(drawButton_.get()), static_cast<Node*>(fee_.get()), static_cast<Node*>(drawCount_.get())}) {
    ColorUtil::clear(node);
  }
}

void MammonDialog::updateFg(int tier) {
  foreground_->removeAllChildren();
  if (tier >= 2) add(foreground_, sprite("mammon/mammon_fg.png")).anchor(0, 0).at(0, 0);
}

void MammonDialog::updateItems(int tier) {
  for (const RefPtr<MammonItem>& item : items_) item->removeFromParent();
  items_.clear();
  const QVMAMMONCONFIG config = configOf(tier);
  const int tiers = static_cast<int>(configs_.size());
  // Seven slots, and no more.
  const size_t shown = std::min<size_t>(config.awards.size(), mammon::Slots);
  for (size_t j = 0; j < shown; ++j) {
    // Stays as it is, one piece of an unset id, when the award is unknown or does not hold exactly
    // one item.
    tagQVPROPINFO prop{.id = static_cast<uint32_t>(Unset), .num = 1};
    if (const auto found = awards_.find(config.awards[j]); found != awards_.end() && found->second.items.size() == 1) {
      prop.id = static_cast<uint32_t>(found->second.items[0].id);
      prop.num = found->second.items[0].num;
    }
    items_.emplace_back(add(itemLayer_, MammonItem::create(prop, tier, tiers)).at(slotPosition(static_cast<int>(j))));
  }
}

void MammonDialog::updateTips(int deposit, int cost) {
  setTip(deposit < cost || cost < 1 ? pick(GradeTips) : ReadyTip);
}

void MammonDialog::updateView(const std::vector<QVMAMMONCONFIG>& configs) {
  // An empty answer keeps the old grades, so configs_ stays filled.
  if (!configs.empty()) configs_ = configs;
  const QVMAMMONCONFIG config = configOf(selectedTier_);
  setTip(config.depositmoney < config.cost || config.cost < 1 ? "存满银票即可抽取丰厚奖品。"
                                                              : "现在可以抽奖品了，祝君好运。");
  updateProgress(config.depositmoney, config.cost);
  updateMenuState(config.depositmoney, config.cost);
}

// The prizes may have changed with the grades, so both come from the model.
void MammonDialog::onMammonItemsUpdate() {
  // Each half is taken only when filled; the views below then read the new grades and prizes.
  if (!model()->getConfigs().empty()) configs_ = model()->getConfigs();
  if (!model()->getItems().empty()) awards_ = model()->getItems();
  const QVMAMMONCONFIG config = configOf(selectedTier_);
  setTip(config.depositmoney < config.cost || config.cost < 1 ? "存满银票即可抽取丰厚奖品。"
                                                              : "现在可以抽奖品了，祝君好运。");
  updateProgress(config.depositmoney, config.cost);
  updateMenuState(config.depositmoney, config.cost);
  updateFg(selectedTier_);
  updateItems(selectedTier_);
  updateTips(config.depositmoney, config.cost);
}

void MammonDialog::selectMenuClick(int tier) {
  // The run points at slots of the grade in view, so the grade cannot change under it.
  if (model()->getMammonning()) return;
  playClick();
  // The highlight marks a stop among the former grade's prizes. lastStop_ is kept, so the next run
  // still starts there.
  smear_->setVisible(false);
  for (size_t k = 0; k < tierButtons_.size(); ++k) {
    const int type = configs_[k].type;
    tierButtons_[k]->setEnabled(type != tier);
    if (tierLabels_[k]) tierLabels_[k]->setOpacity(type == tier ? 255 : DimLabel);
    if (type == tier && halo_) {
      place(halo_).at(tierButtons_[k]->x(), tierButtons_[k]->y() - tierButtons_[k]->height() / 2 + 10);
    }
  }
  if (title_) title_->setPicture(titlePicture(tier));
  const QVMAMMONCONFIG config = configOf(tier);
  updateProgress(config.depositmoney, config.cost);
  updateMenuState(config.depositmoney, config.cost);
  updateFg(tier);
  updateItems(tier);
  updateTips(config.depositmoney, config.cost);
  selectedTier_ = tier;
}

void MammonDialog::onDraw() {
  if (model()->getMammonning()) return;
  playClick();
  // Set before the event, so a second press, a grade change or the record is refused from here on.
  model()->setMammonning(true);
  dispatchEvent("EVT_MAMMON_DRAW", selectedTier_);
}

void MammonDialog::onRecord() {
  if (model()->getMammonning()) return;
  playClick();
  reportClick("拜财神-最近记录-点击");
  dispatchEvent("EVT_MAMMON_RECORD");
}

void MammonDialog::onHelp() {
  playClick();
  add(this, HelpPrompt::create()).z(1);
}

void MammonDialog::onClose() {
  playClick();
  // Closing only hides: with this flag set MammonButton sends NTF_MAMMON_DIALOG_SHOW instead of
  // asking for the configuration.
  model()->setMammonHide(true);
  const Vec2 button = model()->getMammonButtonPos() - Vec2{0, 30 * win::scaleFit};
  root_->stopAllActions();
  root_->runAction(act::expoOut(act::spawn(act::moveTo(PanelSeconds, button), act::scaleTo(PanelSeconds, 0))));
  // Stops this layer's own actions alone. Those on drive_ are left as they are, so closing does
  // not cancel a run.
  stopAllActions();
  runAction(act::sequence(act::fadeTo(PanelSeconds, 0), act::call([this] { setListenersPaused(true); })));
}

// The run and the blinking that follows are one sequence of actions, so that the award shows in the frame in which
// the controller's equally long step comes due, and before it: actions run before timers.
void MammonDialog::startDraw(int seq) {
  // Runs start where the last one stopped; before the first, at slot 0. Without a plan for seq
  // nothing moves.
  const std::optional<mammon::Run> run = mammon::planRun(lastStop_ == Unset ? 0 : lastStop_, seq);
  if (!run) return;
  run_ = *run;
  util::MusicUtil::PlayEffectMusic("music/sfx_morewelfare.mp3");
  smear_->setVisible(true);
  smear_->stopAllActions();
  smear_->setOpacity(255);
  drive_->stopAllActions();
  // x counts steps: it starts at the run's first step and is eased to its last.
  drive_->setX(static_cast<float>(run_.start));
  const int target = run_.target;
  drive_->runAction(act::sequence(act::quadInOut(act::moveTo(mammon::RunSeconds, {static_cast<float>(run_.end), 0})),
                                  act::call([this, target] { onTimerEnd(target); }), act::delay(mammon::BlinkSeconds),
                                  act::call([this] { onShowAward(); })));
  schedule(&MammonDialog::onUpdateSmear, 0);
}

void MammonDialog::onUpdateSmear() {
  const int step = mammon::stepAt(drive_->x());
  const int slot = mammon::slotOfStep(step);
  smear_->setPosition(slotPosition(slot));
  for (int k = 1; k <= mammon::Ghosts; ++k) {
    Sprite* ghost = ghosts_[k - 1];
    ghost->setPosition(slotPosition(mammon::ghostSlot(slot, k)));
    ghost->setVisible(mammon::ghostShows(run_, step, k));
  }
}

void MammonDialog::onTimerEnd(int target) {
  // Brings the highlight to drive_'s final x before the updates stop; target then fixes the
  // resting slot.
  onUpdateSmear();
  unschedule(&MammonDialog::onUpdateSmear);
  lastStop_ = target;
  smear_->setPosition(slotPosition(target));
  for (const RefPtr<Sprite>& ghost : ghosts_) ghost->setVisible(false);
  // Fades out and in, 0.8 seconds a round, until onShowAward stops it.
  smear_->runAction(act::forever(act::sequence(act::fadeOut(0.4f), act::fadeIn(0.4f))));
}

void MammonDialog::onShowAward() {
  smear_->stopAllActions();
  // The blink can be stopped at any opacity, so the highlight is made solid again.
  smear_->setOpacity(255);
  if (model()->getMammonHide()) return;
  const auto drawn = awards_.find(model()->getSeqId());
  if (drawn == awards_.end()) return;
  std::vector<QVPROPNUM> rewards;
  for (const QVMAMMONITEM& item : drawn->second.items) rewards.push_back({item.id, int64_t{item.num}});
  dispatchEvent("NTF_GET_REWARD", &rewards);
}

bool HelpPrompt::init() {
  if (!ModalLayer::initWithColor({0, 0, 0, 0})) return false;
  url_ = model()->getUrl();
  background_ = add(this, sprite("bg/bg_limit.png")).at(win::center()).scale(win::scaleFit);
  // Without the picture the prompt is empty, but a tap still closes it.
  if (!background_) return true;
  const Size size = background_->size();
  // Three lines, or four with an address. They lie at 45, 0 and -45 from the middle, or at 67, 22,
  // -23 and -67 once this shift makes room.
  const float u = url_.empty() ? 0 : 22;
  const Vec2 middle{size.width / 2, size.height / 2};
  // Made first and centred; its left edge is where the other lines begin.
  Label* second = add(background_, label("2.拜财神将当局所赢豆扣除并转化为银票存入，存满后开奖。", 26))
                      .at(middle.x, middle.y + u)
                      .textColor(palette::Figure);
  const float left = second->x() - second->width() / 2;
  const auto line = [&](const char* text, float y) {
    return add(background_, label(text, 26))
        .anchor(anchors::Left)
        .at(left, middle.y + y)
        .textColor(palette::Figure)
        .get();
  };
  line("1.游戏结算赢豆时可以拜财神，输豆不能拜。", 45 + u);
  line("3.存入银票越多，开奖越大，快试试运气吧。", u - 45);
  if (url_.empty()) return true;
  Label* fourth = line("4.相关概率公示见官网内容 ", -45 - u);
  auto* link = LabelButton::createLabelButton(
      "概率公示",
      [this] {
        playClick();
        dispatchEvent("NTF_SHOW_WEBVIEW", ValueMap{{"url", url_}, {"title", "概率公示"}});
        // Comes last, as it may destroy the prompt whose url_ the event has just read.
        removeFromParent();
      },
      palette::Figure, 26, false, false, 0, false);
  add(background_, menuAtOrigin({link}));
  place(link).anchor(anchors::Left).at(left + fourth->width(), middle.y - 67.5f);
  return true;
}

// Wherever the tap ends, it closes the prompt.
void HelpPrompt::onTouchEnded(const Touch&) {
  playClick();
  removeFromParent();
}
