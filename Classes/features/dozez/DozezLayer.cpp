/*
 * Runs the fruit board: it draws the cells, boxes and prices of the selected type and plays one
 * light after another. A light is requested with EVT_DOZEZ_LIGHT, and its result passes through
 * the cell's effect, the reward pop-up, the line effect and the flight to a box. Those steps end
 * in autoDozezLight, which frees the board and, in auto play, sends the next request. The model
 * holds the flags for a light in progress, auto play and a hidden board, while busy_ covers the
 * hiding and opening animations. type_ and multiple_ decide what the update methods rebuild.
 */
#include "features/dozez/DozezLayer.h"

#include <algorithm>

#include "Engine/animation/Armature.h"
#include "app/Application.h"
#include "config/Props.h"
#include "features/dozez/DozezBoxLayer.h"
#include "features/dozez/DozezViews.h"
#include "models/games/DozezModel.h"
#include "records/Unset.h"
#include "ui/amounts/CurrencyBar.h"
#include "ui/overlays/ShieldLayer.h"
#include "ui/widgets/CloseButton.h"
#include "ui/widgets/LabelButton.h"
#include "util/MusicUtil.h"
#include "util/platform/PlatformFunction.h"

namespace {

constexpr Color BoardShade{0, 0, 0, 178};
// In the board's units: the cabinet's rim runs at 286 and its right side at 500; the top cells reach 227, the title's
// ribbon spans -240 to 160 down to 245 and the reel of fruits -480 to -330. The cross stands on the cabinet's top-right
// corner as on a dialog's; the opening hours stand between it and the ribbon, and the help, as both do not fit beside
// the cross and its touch, left of the ribbon above the reel's corner.
constexpr float CabinetRight = 500;
constexpr Vec2 CrossAt{CabinetRight - 10, 276};
constexpr Vec2 HoursAt{172, 252};
constexpr Vec2 HelpAt{-285, 258};
constexpr Color Pressed{166, 166, 166};
// The board covers the whole window: its own ground lies under the cabinet, so that nothing of the hall or the table
// shows around it, and the strip at the window's foot is opaque.
constexpr const char* Backdrop = "dozez/bg_dozez_backdrop.jpg";
constexpr Size BackdropSize{800, 600};
constexpr int FreeType = DozezModel::FreeType;
constexpr int DefaultType = 3;
// Further multiples get no button. The three that fit stand at heights 180, 80 and -20.
constexpr size_t MostMultiples = 3;
// The board has pictures for three boxes: of a longer list, the first three show.
constexpr size_t MostBoxes = 3;
constexpr float StartLockSeconds = 3;
constexpr float AutoPopUpSeconds = 1.5f;
constexpr float HideSeconds = 0.3f;
constexpr float FreshShieldSeconds = 0.8f;
// The boxes stand 10 units above where their captions would lie on the rim of the bar of buttons below them.
constexpr float BoxY = -145;
constexpr float FlightEndY = -130;
// About 0.23 seconds, used both for the flight to a box and for the pause after it.
constexpr float Step = 7.0f / 30;

void playEffect(const char* path) { util::MusicUtil::PlayEffectMusic(path); }

// A picture with another on it, or an armature of the buttons in its place, and the words moved up by `dy`.
Sprite* dozezSprite(const std::string& picture, const std::string& animation, const std::string& text, float dy) {
  // This first sprite serves as a test for the picture and as the measure of its size. The one
  // returned is the separate holder below, which may lose its own picture.
  Sprite* look = sprite(picture);
  if (!look) return nullptr;
  const Size size = look->size();
  Sprite* holder = place(sprite(picture)).cascading();
  if (!animation.empty()) {
    // The armature takes the picture's place, so the frame is dropped and the measured size is set
    // again. The armature, the words and the button then keep the layout of the plain version.
    holder->setFrame(nullptr);
    holder->setSize(size);
    add(holder, engine::playingArmature("Ani_dozez_btn", animation, 1, engine::Armature::Loop::Ambient))
        .at(size.width / 2, size.height / 2);
  }
  if (!text.empty()) add(holder, sprite(text)).at(size.width / 2, size.height / 2 + dy);
  return holder;
}

// The offsets count from the middle of the picture. A missing picture gives null, and an empty
// overlay leaves the picture bare.
Sprite* buttonSprite(const std::string& picture, const std::string& overlay, float dx, float dy) {
  Sprite* look = place(sprite(picture)).cascading();
  if (look && !overlay.empty()) add(look, sprite(overlay)).at(look->width() / 2 + dx, look->height() / 2 + dy);
  return look;
}

Sprite* multipleSprite(const std::string& picture, const std::string& animation, int multiple, bool selected) {
  Sprite* look = dozezSprite(picture, animation, "", 0);
  if (!look) return nullptr;
  // The atlas starts at '0', so the colon, which follows '9' in the character set, selects the
  // glyph after the ten digits. It stands before the number, as in \":3\".
  add(look, atlasLabel(str_format(":%d", multiple),
                       selected ? "dozez/num_dozez_mult_select.png" : "dozez/num_dozez_mult_normal.png", {19, 26}, '0'))
      .anchor(anchors::Center)
      .at(look->width() / 2, look->height() / 2);
  return look;
}

Sprite* tinted(Sprite* look) { return place(look).color(Pressed); }

}  // namespace

// Cells are 102 wide with gaps of 20, which makes a pitch of 122, and the row is centred on 0. For
// five cells x0 is 51 - (80 + 510) / 2 = -244, so the middles are -244, -122, 0, 122 and 244.
float DozezLayer::cellX(int count, int i) {
  const float x0 = 51 - (static_cast<float>(count - 1) * 20 + static_cast<float>(count) * 102) / 2;
  return x0 + 122 * static_cast<float>(i);
}

// A price comes first, then the free type's countdown, then the word for free. A cost of 500 at a
// multiple of 3 reads 1500 with the currency's name, and 125 seconds read \"02:05\". The cost is
// widened before it is multiplied so that the product does not overflow an int.
std::string DozezLayer::costText(const QVBENKOINFO& info, int type, int multiple) {
  if (info.costnum > 0) {
    return str_format("%lld", static_cast<long long>(info.costnum) * multiple) + config::getPropName(info.costid) +
           "/次";
  }
  if (type == FreeType && info.timeleft > 0) return str_format("%02d:%02d", info.timeleft / 60, info.timeleft % 60);
  return "免费";
}

// The first question about a type stores 1 for it; later ones return what setMultiple has
// remembered.
int DozezLayer::getMultiple(int type) {
  const auto [entry, added] = multiples_.try_emplace(type, 1);
  return entry->second;
}

void DozezLayer::setMultiple(int type, int multiple) {
  if (type < 0) return;
  multiples_[type] = multiple;
}

bool DozezLayer::init() {
  type_ = Unset;
  if (!initWithColor(BoardShade)) return false;
  initView();
  listenToKeys({.released = [this](engine::KeyEvent& event) { onBackKey(event); }});
  return true;
}

// The order matters in two ways. Nodes added later lie above earlier ones, so effects cover cells
// and the dialogs cover the board. The menus and price labels come before updateView, because
// initAutoMenu chooses the type that updateView draws and updateTimeLabels fills the labels.
void DozezLayer::initView() {
  backdrop_ = add(this, sprite(Backdrop))
                  .anchor(anchors::BottomLeft)
                  .at(0, 0)
                  .scale(win::width() / BackdropSize.width, win::height() / BackdropSize.height);
  board_ = add(this, make<Sprite>()).at(win::center()).scale(win::scaleFitV2);
  // The board's loops are its decoration, as those of its buttons and boxes: they take a new pose on the beat of the
  // endless animations, also while something beside the board moves.
  add(board_, engine::playingArmature("Ani_dozez_bg", "Animation1", 1, engine::Armature::Loop::Ambient));
  multiplesNode_ = add(board_, group());
  cellsNode_ = add(board_, group());
  effectsNode_ = add(board_, group());
  flightNode_ = add(board_, group());
  boxesNode_ = add(board_, group());
  energy_ = add(board_, DozezEnergy::create()).at(420, -150);
  barLayer_ = add(this, make<Layer>());
  dialogLayer_ = add(this, make<Layer>());
  rewardLayer_ = add(this, make<Layer>());
  shield_ = add(this, ShieldLayer::create(win::width(), win::height())).hidden();
  // The position in this list gives a type its column and its picture number, while the value
  // itself is what the model is asked for.
  types_ = {1, 2, 3};
  initMenu();
  initAutoMenu();
  initCostLabel();
  initInfoBar();
  updateView();
}

void DozezLayer::initMenu() {
  // The opening hours and the help stand in the cabinet's top right corner, under its rim and clear of the title.
  title_ = add(board_, label("", 24)).anchor(anchors::Left).at(HoursAt);
  add(board_, menuAtOrigin({place(LabelButton::createClickedGrayButton("dozez/btn_dozez_help.png", [] {
                              playClick();
                              dispatchEvent("NTF_DOZEZ_HELP_LAYER");
                            })).at(HelpAt)}));
}

void DozezLayer::initAutoMenu() {
  add(board_, sprite("dozez/bg_dozez_button.png")).at(0, -250);
  Menu* menu = add(board_, menuAtOrigin());
  const std::string start = "dozez/btn_dozez_start_normal.png";
  // The disabled face equals the normal one, because the lock after a light is shown by
  // startShield_ sweeping over the button.
  start_ =
      add(menu, menuItem(sprite(start), tinted(sprite(start)), sprite(start), [this] { onStart(); })).at(239, -249);
  const std::string pause = "dozez/btn_dozez_pause_normal.png";
  // Pause takes the very spot of the start button, so the code that shows one hides the other.
  pause_ = add(menu, menuItem(sprite(pause), tinted(sprite(pause)), tinted(sprite(pause)),
                              [this] {
                                playClick();
                                onAutoCancel();
                              }))
               .at(239, -249)
               .hidden();
  const std::string autoPicture = "dozez/btn_dozez_auto.png";
  Sprite* autoLook = sprite(autoPicture);
  if (autoLook)
    add(autoLook, engine::playingArmature("Ani_dozez_btn", "autoPlay", 1, engine::Armature::Loop::Ambient))
        .at(autoLook->size().center());
  auto_ = add(menu, menuItem(autoLook, buttonSprite(autoPicture, "dozez/icon_dozez_auto.png", -2, -23),
                             tinted(sprite(autoPicture)), [this] { onAuto(); }))
              .at(378, -250);
  autoCancel_ = add(menu, menuItem(buttonSprite(autoPicture, "dozez/icon_dozez_auto.png", -2, -23), sprite(autoPicture),
                                   [this] {
                                     playClick();
                                     onAutoCancel();
                                   }))
                    .at(378, -250)
                    .hidden();
  // Scaling by -1 mirrors the picture, so the clockwise fill is seen running counterclockwise.
  engine::Progress* shield =
      add(board_, make<engine::Progress>(engine::SpriteFrame::fromFile("dozez/btn_dozez_start_shield.png"),
                                         engine::Progress::Fill::Clockwise))
          .at(239, -250)
          .scale(-1, 1);
  startShield_ = shield;
  // This empty node is a timer in disguise: enableDozezStart moves its x from 100 to 0 and reads
  // it as the shield's percentage.
  shieldDriver_ = add(board_, group()).hidden();

  // A type left in the model by whoever opened the board takes precedence over the default.
  const int pending = app->dozezModel->getDozezType();
  const int selected = pending != Unset ? pending : DefaultType;
  for (size_t i = 0; i < types_.size(); ++i) {
    const int type = types_[i];
    const std::string column = str_format("%d", static_cast<int>(i) + 1);
    MenuItem* button =
        add(menu,
            menuItem(
                dozezSprite("dozez/btn_dozez_normal.png", "", "dozez/txt_normal_fruit_" + column + ".png", 10),
                dozezSprite("dozez/btn_dozez_select.png", "", "dozez/txt_select_fruit_" + column + ".png", 10),
                dozezSprite("dozez/btn_dozez_select.png", "typeBtn", "dozez/txt_select_fruit_" + column + ".png", 10),
                nullptr))
            .at(165 * static_cast<float>(i) - 280, -250);
    button->setCallback([this, type](MenuItem* sender) { onSelect(sender, type, true); });
    typeButtons_.push_back(button);
    if (type == selected) {
      // Passing false skips the click sound and the redraw, which would come too early here:
      // initView calls updateView once everything exists.
      onSelect(button, type, false);
      // The request is used up, so the next opening starts from the default type unless a new one
      // is set.
      app->dozezModel->setDozezType(Unset);
    }
  }
}

void DozezLayer::initCostLabel() {
  for (size_t i = 0; i < types_.size(); ++i) {
    // The labels share the x of the type buttons, -280, -115 and 50, and are keyed by type so that
    // updateTimeLabels can find them.
    costLabels_[types_[i]] = add(board_, label("", 20)).at(165 * static_cast<float>(i) - 280, -270);
  }
}

void DozezLayer::initInfoBar() {
  const float width = win::width();
  const float sx = win::scaleXV2;
  const float sy = win::scaleYV2;
  add(barLayer_, nineSlice("bg/bg_000000.png", {width, 40 * sy})).anchor(0, 0).at(0, 0);
  currencies_ =
      add(barLayer_, CurrencyBar::create({165, 135, 160, 160}, win::scaleFitV2, sx, [this](int type) { onBuy(type); }))
          .at(win::adaptXV2 + 23 * sx, 20 * sy);
  // The records and the probability page stand on the strip under the cabinet's right side, with the board they
  // belong to rather than in the window's corner.
  Menu* menu = add(barLayer_, menuAtOrigin());
  const float boardRight = win::center().x + CabinetRight * win::scaleFitV2;
  MenuItem* records =
      add(menu, LabelButton::createClickedGrayButton("dozez/btn_dozez_record.png", [this] { onRecord(); }))
          .anchor(anchors::BottomRight)
          .scale(win::scaleFitV2)
          .at(boardRight, 0);
  // The button's own width does not include its scale, so it is multiplied here to find where the
  // next button must end. Without a records button the width counts as 0.
  const float recordsWidth = records ? records->width() * win::scaleFitV2 : 0;
  add(menu, LabelButton::createClickedGrayButton("dozez/btn_dozez_probability.png", [this] { onProbability(); }))
      .anchor(anchors::BottomRight)
      .scale(win::scaleFitV2)
      .at(boardRight - recordsWidth - 42 * sx, 0)
      .visible(!app->dozezModel->getProbabilityUrl().empty());
  // The cross, or at a table the button that hides the board, goes with the board as it shrinks into its entry.
  Menu* corner = add(board_, menuAtOrigin());
  // The cross and the hide button occupy the same spot, and inTable_ decides which of the two is
  // visible.
  add(corner, closing::button([this] { onClose(); })).at(CrossAt).visible(!inTable_);
  add(corner, LabelButton::createClickedGrayButton(
                  "dozez/btn_dozez_hide.png", [this] { onHidden(); }, true))
      .at(CrossAt)
      .visible(inTable_);
}

void DozezLayer::onEnter() {
  ModalLayer::onEnter();
  listen();
}

// The flags live in the model and outlast this layer, so they are reset here. A light still marked
// as running would make the next board refuse its buttons, and a leftover hidden flag would
// suppress its pop-ups.
void DozezLayer::onExit() {
  DozezModel* model = app->dozezModel;
  model->setAutoDozez(false);
  model->setBenkoing(false);
  model->setHidden(false);
  removeAllEventListeners();
  unscheduleAll();
  ModalLayer::onExit();
}

void DozezLayer::listen() {
  addEventListener("NTF_DOZEZ_LIGHT_FINISH", &DozezLayer::onLightFinish);
  addEventListener("NTF_DOZEZ_LIGHT_FAILED", &DozezLayer::onLightFailed);
  addEventListener("NTF_DOZEZ_LIGHT_ANIM_END", &DozezLayer::onSingleLightAnimEnd);
  addEventListener("NTF_DOZEZ_LINE_ANIM_END", &DozezLayer::autoDozezLight);
  addEventListener("NTF_UPDATE_DOZEZ_LAYER", &DozezLayer::updateView);
  addEventListener("NTF_OPEN_DOZEZ_LAYER", &DozezLayer::onOpenDozezLayer);
  addEventListener("NTF_CLOSE_DOZEZ_LAYER", [this] { removeFromParent(); });
  // Claiming a box changes the boxes and the energy but no cells, so the board is not rebuilt and
  // its cells do not pop in again.
  addEventListener("NTF_DOZEZ_BOX_REWARD", [this] {
    updateBoxs();
    updateEnergy();
  });
  addEventListener("NTF_SHOW_DOZEZ_BOX_LAYER", [this] { add(dialogLayer_, build<DozezBoxLayer>()); });
  // The claim arrives from the box dialog's receive button, and the confirmation is added after
  // that dialog in the same layer, so it lies on top of it.
  addEventListener<QVBENKOBOXREWARD>("NTF_SHOW_DOZEZ_BOX_COMFIRM", [this](const QVBENKOBOXREWARD& claim) {
    add(dialogLayer_, DozezBoxConfirmDialog::create(claim));
  });
  addEventListener("NTF_SHOW_DOZEZ_RECORD_LAYER", [this] { add(dialogLayer_, build<DozezRecordLayer>()); });
  addEventListener("NTF_DOZEZ_HELP_LAYER", [this] { add(dialogLayer_, build<DozezHelpDialog>()); });
  addEventListener<std::vector<QVPROPITEMNUM>>("NTF_SHOW_DOZEZ_REWARD_LAYER",
                                               [this](const std::vector<QVPROPITEMNUM>& prizes) {
                                                 // Here just a list of prizes is known, so the
                                                 // remaining fields are marked as unset to reuse the
                                                 // same pop-up. Passing false keeps its closing from
                                                 // being reported, as no light is waiting to go on.
                                                 QVBENKOREWARD reward;
                                                 reward.awardtype = Unset;
                                                 reward.benkoid = Unset;
                                                 reward.firstlightlinenum = Unset;
                                                 reward.lightlines = Unset;
                                                 reward.awardinfolist = prizes;
                                                 createRewardLayer(reward, false);
                                               });
  // In manual play the light goes on from here once the pop-up is closed. Auto play does not wait
  // for this and goes on by a delay in onSingleLightAnimEnd.
  addEventListener("NTF_HIDE_DOZEZ_REWARD_LAYER", &DozezLayer::animLightLineCheck);
}

void DozezLayer::updateView() {
  if (title_) title_->setText(app->dozezModel->getDozezTime());
  // This has to precede updateBenkos, because it sets the multiple_ that the cells are created
  // with.
  updateMultiples();
  updateBenkos();
  updateBoxs();
  updateEnergy();
  updateLabel();
}

void DozezLayer::updateMultiples() {
  multiplesNode_->removeAllChildren();
  selectedMultiple_ = nullptr;
  // The remembered multiple is taken before the early return, so a type without multiple buttons
  // still gets a valid value, 1 unless another was stored.
  multiple_ = getMultiple(type_);
  const std::vector<int> multiples = app->dozezModel->getMultiples(type_);
  if (multiples.empty() || type_ == FreeType) return;
  Menu* menu = add(multiplesNode_, menuAtOrigin());
  for (size_t i = 0; i < std::min(multiples.size(), MostMultiples); ++i) {
    const int m = multiples[i];
    MenuItem* button = add(menu, menuItem(multipleSprite("dozez/btn_dozez_mult_normal.png", "", m, false),
                                          multipleSprite("dozez/btn_dozez_mult_select.png", "", m, true),
                                          multipleSprite("dozez/btn_dozez_mult_select.png", "beiLv", m, true), nullptr))
                           .at(420, 180 - 100 * static_cast<float>(i));
    button->setCallback([this, m](MenuItem* sender) { onMultiple(sender, m, true); });
    // Passing false marks the button without rebuilding the cells, which updateView does right
    // afterwards.
    if (m == multiple_) onMultiple(button, m, false);
  }
}

// Groups the model's cells by line number and gives each line a row, 100 lower than the one
// before. The cells and their effects are also indexed by id, so that a result can find them
// later; those indexes are cleared together with the nodes they refer to.
void DozezLayer::updateBenkos() {
  cellsNode_->removeAllChildren();
  effectsNode_->removeAllChildren();
  lines_.clear();
  items_.clear();
  selects_.clear();
  const std::vector<QVBENKOITEM> cells = app->dozezModel->getDozezData(type_);
  for (const QVBENKOITEM& cell : cells) lines_[cell.linenum].push_back(cell);
  int k = 0;
  for (const auto& [number, line] : lines_) {
    const float y = 180 - 100 * static_cast<float>(k++);
    const int n = static_cast<int>(line.size());
    // The connectors are added before the cells so that they lie underneath. A row of n cells has
    // n - 1 of them, and a single cell has none.
    for (int i = 0; i + 1 < n; ++i) {
      add(cellsNode_, DozezLine::create(line[static_cast<size_t>(i)], line[static_cast<size_t>(i + 1)], type_))
          .at(lineX(n, i), y);
    }
    for (int i = 0; i < n; ++i) {
      const QVBENKOITEM& cell = line[static_cast<size_t>(i)];
      DozezItem* item = add(cellsNode_, DozezItem::create(cell, multiple_)).at(cellX(n, i), y);
      items_[cell.benkoid] = item;
      selects_[cell.benkoid] = add(effectsNode_, DozezSelect::create(cell, multiple_)).at(cellX(n, i), y);
      // The first four rows pop in from the left, the first a beat later.
      if (number < 1 || number > 4 || i > 5) continue;
      // Each cell starts 0.1 seconds after its left neighbour. In row 1 the third cell waits 0.2 +
      // 0.1 = 0.3 seconds, in row 2 it waits 0.2.
      const float delay = 0.1f * static_cast<float>(i) + (number == 1 ? 0.1f : 0);
      item->runAction(act::sequence(act::delay(delay), act::scaleTo(0.1f, 1.1f), act::scaleTo(0.1f, 1)));
    }
  }
  if (!cells.empty()) startAnimBenkos();
}

// The 0.8 seconds match the longest pop-in: the sixth cell of row 1 waits 0.6 seconds and then
// scales for 0.2.
void DozezLayer::startAnimBenkos() {
  shield_->setVisible(true);
  playEffect("music/sfx_dozez_fresh.mp3");
  scheduleOnce("fresh", FreshShieldSeconds, [this] { shield_->setVisible(false); });
}

void DozezLayer::updateBoxs() {
  boxesNode_->removeAllChildren();
  const std::vector<QVBENKOBOXITEM> boxes = app->dozezModel->getDozezBoxs(type_);
  // The positions are worked out from the number of boxes shown, not from the list's length, so
  // that a shortened row is still laid out as a whole.
  const int n = static_cast<int>(std::min(boxes.size(), MostBoxes));
  for (int k = 0; k < n; ++k) {
    add(boxesNode_, DozezBox::create(boxes[static_cast<size_t>(k)], type_, k)).at(boxX(n, k), BoxY);
  }
}

void DozezLayer::updateEnergy() {
  energy_->updateView(app->dozezModel->getEnergy(type_));
  energy_->setVisible(type_ != FreeType);
}

void DozezLayer::updateLabel() {
  // This runs after many events, so the old tick is stopped first; the countdown then restarts
  // with a full second. Scheduling comes before updateTimeLabels because that call stops the tick
  // again when nothing counts down.
  unschedule("tick");
  schedule("tick", 1, [this](float) { onTimeTick(); });
  updateTimeLabels();
}

// Prices are refreshed for all the listed types, each with its own remembered multiple and not
// just the selected one. The tick goes on while at least one type has time left.
void DozezLayer::updateTimeLabels() {
  bool counting = false;
  for (const int type : types_) {
    const QVBENKOINFO info = app->dozezModel->getDozezInfo(type);
    if (info.timeleft > 0) counting = true;
    if (const auto label = costLabels_.find(type); label != costLabels_.end()) {
      label->second->setText(costText(info, type, getMultiple(type)));
    }
  }
  if (!counting) unschedule("tick");
}

void DozezLayer::onTimeTick() {
  // The model's time moves first, so that the labels read the new value.
  app->dozezModel->updateLeftTime();
  updateTimeLabels();
}

// Works for the type row and the multiples alike, as the caller passes in the variable that
// remembers the choice. Enabling the old button before disabling the new one keeps a button
// disabled when it is chosen again.
void DozezLayer::selectButton(RefPtr<MenuItem>& selected, MenuItem* button) {
  if (selected) selected->setEnabled(true);
  selected = button;
  if (button) button->setEnabled(false);
}

// The first flag holds until autoDozezLight clears it at the end of a light, the second while the
// board shrinks or grows.
bool DozezLayer::isRefusing() const { return app->dozezModel->getBenkoing() || busy_; }

// Changing the type always ends auto play and puts its button back, except for the free type,
// which offers none. The type is stored before updateView, which reads it for everything it
// redraws.
void DozezLayer::onSelect(MenuItem* button, int type, bool byUser) {
  if (isRefusing()) return;
  if (byUser) playClick();
  selectButton(selectedType_, button);
  type_ = type;
  app->dozezModel->setAutoDozez(false);
  auto_->setVisible(type != FreeType);
  autoCancel_->setVisible(false);
  if (byUser) updateView();
}

void DozezLayer::onMultiple(MenuItem* button, int multiple, bool byUser) {
  if (isRefusing()) return;
  if (byUser) playClick();
  selectButton(selectedMultiple_, button);
  multiple_ = multiple;
  // Remembering the choice by type lets updateMultiples restore it when the player comes back to
  // this type.
  setMultiple(type_, multiple);
  if (!byUser) return;
  // The cells and the prices depend on the multiple, so those two are refreshed; the boxes and the
  // energy are left as they are.
  updateBenkos();
  updateLabel();
}

void DozezLayer::onStart() {
  // A light in progress ends by itself; the button stays as it is.
  if (app->dozezModel->getBenkoing()) return;
  playClick();
  // In auto play the start button gives way to pause, and its shield goes with it, since that
  // would otherwise stay over the pause button.
  if (app->dozezModel->getAutoDozez()) {
    pause_->setVisible(true);
    start_->setVisible(false);
    startShield_->setVisible(false);
  }
  setMultiple(type_, multiple_);
  dispatchEvent("EVT_DOZEZ_LIGHT", ValueMap{{"type", type_}, {"mult", multiple_}});
  // The button stays disabled until the answer arrives. A success unlocks it after the
  // three-second sweep, a failure at once.
  start_->setEnabled(false);
}

void DozezLayer::onLightFinish(const QVBENKOREWARD& reward) {
  const auto item = items_.find(reward.benkoid);
  // The cell is redrawn as lit only if the board shows it and the model also counts it as lit for
  // the reward's type.
  if (item != items_.end() && app->dozezModel->isLightDozezId(reward.awardtype, reward.benkoid)) {
    item->second->updateLight();
  }
  // A free light can start a new countdown, and the tick may have been stopped when the last one
  // ran out, so it is scheduled again.
  if (reward.awardtype == FreeType) updateLabel();
  enableDozezStart();
  // A cell that the board does not show has no effect to wait for: the light goes on as after it.
  const auto select = selects_.find(reward.benkoid);
  if (select == selects_.end()) return onSingleLightAnimEnd(reward);
  select->second->showSingleAnim(reward);
}

// Locks the start button for three seconds while the shield empties. Each frame copies the
// driver's x into the percentage, so half the time leaves 50. Earlier actions are stopped first;
// otherwise the end of a previous sweep would unlock the button too soon.
void DozezLayer::enableDozezStart() {
  start_->setEnabled(false);
  startShield_->setPercent(100);
  shieldDriver_->stopAllActions();
  shieldDriver_->setPosition({100, 0});
  schedule("shield", 0, [this](float) { startShield_->setPercent(shieldDriver_->x()); });
  shieldDriver_->runAction(act::sequence(act::moveTo(StartLockSeconds, {0, 0}), act::call([this] {
                                           unschedule("shield");
                                           start_->setEnabled(true);
                                           startShield_->setPercent(0);
                                         })));
}

void DozezLayer::onLightFailed() {
  // The free type is left out because enableAuto(false) would show the auto button, which onSelect
  // hides for that type.
  if (type_ != FreeType) enableAuto(false);
  pause_->setVisible(false);
  start_->setVisible(true);
  start_->setEnabled(true);
  startShield_->setVisible(true);
}

// From here the light goes on in one of three ways: after a delay in auto play, at once when the
// board is hidden in manual play, or when the player closes the pop-up. In auto play the delay
// applies even if the board is hidden and no pop-up was made.
void DozezLayer::onSingleLightAnimEnd(const QVBENKOREWARD& reward) {
  updateEnergy();
  dispatchEvent("NTF_DOZEZ_REWARD_ADD", &reward);
  const bool autoPlay = app->dozezModel->getAutoDozez();
  const bool hidden = app->dozezModel->getHidden();
  if (!hidden) createRewardLayer(reward, !autoPlay);
  if (autoPlay) {
    // The reward is captured by value, since the reference would no longer be valid when the delay
    // of 1.5 seconds has passed.
    rewardLayer_->runAction(act::sequence(act::delay(AutoPopUpSeconds), act::call([this, reward] {
                                            rewardLayer_->removeAllChildren();
                                            animLightLineCheck(reward);
                                          })));
  } else if (hidden) {
    // No pop-up waits to be closed.
    animLightLineCheck(reward);
  }
}

void DozezLayer::createRewardLayer(const QVBENKOREWARD& reward, bool reportOnClose) {
  add(rewardLayer_, DozezRewardLayer::create(reward, reportOnClose));
}

// Without a newly completed line the light is over at once. With one, the method returns early
// because the flight calls autoDozezLight itself; going on here as well would request a second
// light. If the board does not show the line, its boxes are just refreshed.
void DozezLayer::animLightLineCheck(const QVBENKOREWARD& reward) {
  if (reward.firstlightlinenum > 0) {
    if (const auto line = lines_.find(reward.firstlightlinenum); line != lines_.end()) {
      animLightLineDozez(line->second, reward);
      animLightLineMove(reward.firstlightlinenum, reward.lightlines);
      return;
    }
    updateBoxs();
  }
  autoDozezLight();
}

void DozezLayer::animLightLineDozez(const std::vector<QVBENKOITEM>& cells, const QVBENKOREWARD& reward) {
  // A hidden board still runs its line effect but stays silent.
  if (!app->dozezModel->getHidden()) playEffect("music/sfx_dozez_line.mp3");
  for (const QVBENKOITEM& cell : cells) {
    if (const auto select = selects_.find(cell.benkoid); select != selects_.end()) select->second->showLineAnim(reward);
  }
}

// The number of completed lines picks the box to fly to: with three boxes, the second line flies
// to the one at index 1. Boxes beyond the three shown do not count as targets.
void DozezLayer::animLightLineMove(int line, int linesCompleted) {
  const int boxes = static_cast<int>(std::min(app->dozezModel->getDozezBoxs(type_).size(), MostBoxes));
  if (linesCompleted > boxes || linesCompleted < 1) {
    // No box to fly to: the light goes on at once.
    updateBoxs();
    return autoDozezLight();
  }
  flightNode_->removeAllChildren();
  Node* flight = add(flightNode_, group()).at(0, 280 - 100 * static_cast<float>(line));
  const Vec2 target{boxX(boxes, linesCompleted - 1), FlightEndY};
  // The shine appears after 0.4 seconds, and the flight ends about 1.4 seconds after its start,
  // counting the final pause. The boxes are refreshed before the event is sent, so the reached box
  // has its new look before another light begins.
  flight->runAction(act::sequence(act::delay(0.4f), act::call([flight] {
                                    add(flight, engine::playingArmature("Ani_dozez_boxShine", "Animation1", 1,
                                                                        engine::Armature::Loop::Once));
                                  }),
                                  act::delay(0.5f), act::moveTo(Step, target), act::delay(Step), act::call([this] {
                                    updateBoxs();
                                    dispatchEvent("NTF_DOZEZ_LINE_ANIM_END");
                                  }),
                                  act::removeSelf()));
}

// The last step of a light. The flag is cleared first, as the start button, the type buttons and
// the cross ignore taps while it is set. Auto play then repeats the request with the current type
// and multiple.
void DozezLayer::autoDozezLight() {
  app->dozezModel->setBenkoing(false);
  if (!app->dozezModel->getAutoDozez()) return;
  dispatchEvent("EVT_DOZEZ_LIGHT", ValueMap{{"type", type_}, {"mult", multiple_}});
  start_->setEnabled(false);
}

// Keeps the model's flag and the two buttons in step, as auto_ and autoCancel_ lie on the same
// spot and one of them must be hidden.
void DozezLayer::enableAuto(bool on) {
  app->dozezModel->setAutoDozez(on);
  auto_->setVisible(!on);
  autoCancel_->setVisible(on);
}

void DozezLayer::onAuto() {
  playClick();
  enableAuto(true);
  // Turning auto play on does not begin a light by itself: the player still presses start. If a
  // light is already running, the pause button appears now and autoDozezLight continues from that
  // light.
  if (!app->dozezModel->getBenkoing()) return;
  pause_->setVisible(true);
  start_->setVisible(false);
  startShield_->setVisible(false);
}

// A running light is not interrupted. It plays to its end, where autoDozezLight finds the flag off
// and sends no further request.
void DozezLayer::onAutoCancel() {
  enableAuto(false);
  pause_->setVisible(false);
  start_->setVisible(true);
  startShield_->setVisible(true);
}

// The flag is set before the animation, so results that arrive while the board shrinks already get
// no pop-up or line sound. The layer is made invisible and not removed, so it keeps its listeners
// and auto play can go on.
void DozezLayer::onHidden() {
  playClick();
  if (busy_) return;
  busy_ = true;
  app->dozezModel->setHidden(true);
  if (backdrop_) backdrop_->runAction(act::fadeOut(HideSeconds));
  board_->runAction(act::sequence(
      act::expoOut(act::spawn(act::moveTo(HideSeconds, app->dozezModel->getButtonPos()), act::scaleTo(HideSeconds, 0))),
      act::call([this] {
        busy_ = false;
        setVisible(false);
        barLayer_->setVisible(false);
      })));
}

void DozezLayer::onOpenDozezLayer() {
  if (!app->dozezModel->getHidden()) return;
  // The layer has to be visible before the board grows, or the animation would not be seen. The
  // bar at the foot returns when the board has its full size.
  setVisible(true);
  busy_ = true;
  app->dozezModel->setHidden(false);
  if (backdrop_) backdrop_->runAction(act::fadeIn(HideSeconds));
  board_->runAction(act::sequence(
      act::expoOut(act::spawn(act::moveTo(HideSeconds, win::center()), act::scaleTo(HideSeconds, win::scaleFitV2))),
      act::call([this] {
        busy_ = false;
        barLayer_->setVisible(true);
      })));
}

void DozezLayer::onBackKey(engine::KeyEvent& event) {
  if (event.key != engine::Key::Back) return;
  if (inTable_) {
    // A hidden board leaves the event unstopped, so the key can still serve what lies behind it.
    if (app->dozezModel->getHidden()) return;
    event.stop();
    if (!busy_) onHidden();
    return;
  }
  // Away from a table the key is consumed even while a light runs and the board stays open, so
  // that it does not act on something underneath.
  event.stop();
  if (!app->dozezModel->getBenkoing()) removeFromParent();
}

void DozezLayer::onClose() {
  if (app->dozezModel->getBenkoing()) return;
  playClick();
  removeFromParent();
}

void DozezLayer::onRecord() {
  if (isRefusing()) return;
  playClick();
  // This only asks for the records; the page is opened by the listener for
  // NTF_SHOW_DOZEZ_RECORD_LAYER.
  dispatchEvent("EVT_DOZEZ_RECORD");
}

void DozezLayer::onProbability() {
  if (isRefusing()) return;
  playClick();
  PlatformFunction::reportClickEvent("彩果乐-概率公示-点击");
  const std::string url = app->dozezModel->getProbabilityUrl();
  // The address is read again at the tap, and an empty one opens nothing, although the click has
  // been reported.
  if (!url.empty()) dispatchEvent("NTF_SHOW_WEBVIEW", ValueMap{{"url", url}, {"title", "概率公示"}});
}

void DozezLayer::onBuy(int panelType) {
  // Buying stays possible during a light, unlike the records and the probability page; just the
  // hiding and opening animations block it.
  if (busy_) return;
  static const char* const Paths[] = {"彩果乐-游戏豆购买-点击", "彩果乐-沐禾币购买-点击", "彩果乐-银票购买-点击",
                                      "彩果乐-金票购买-点击"};
  playClick();
  // The panel type is used directly as an index, so it must lie between 0 and 3, in the order of
  // the names above.
  PlatformFunction::reportClickEvent(Paths[panelType]);
  const BuyRequest request = CurrencyBar::purchaseOf(panelType);
  dispatchEvent("EVT_SHOW_BUY_DIALOG", &request);
}
