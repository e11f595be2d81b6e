/*
 * Runs the wheel's panel: the player picks a grade and a multiple, start sends the draw as an
 * event, and the answer sets off a light that runs round the ring to the prize. The path is
 * onStart, onRozazed, startSpin, onGridTimerEnd and showRozazedEnd, and in auto mode the last of
 * these asks for the next draw if it can be paid. The flags for auto mode, a running draw and the
 * hidden panel live in the shared RozazeModel, so they can outlast this layer. At a table the
 * panel can be minimised to a button while draws go on. The init steps depend on their order,
 * since choosing the opening grade already fills the ring, the tip and the multiples.
 */
#include "features/rozaze/RozazeLayer.h"

#include <algorithm>

#include "Engine/animation/Armature.h"
#include "Engine/scene/Clipper.h"
#include "Engine/widget/RichText.h"
#include "app/Application.h"
#include "config/Props.h"
#include "features/rozaze/RozazeHistory.h"
#include "models/games/RozazeModel.h"
#include "models/shop/ShopModel.h"
#include "models/social/HornModel.h"
#include "models/table/GameModel.h"
#include "models/user/PropsDataModel.h"
#include "models/user/UserModel.h"
#include "records/Shop.h"
#include "records/Unset.h"
#include "ui/amounts/CurrencyBar.h"
#include "ui/overlays/ShieldLayer.h"
#include "ui/richtext/SingleLine.h"
#include "ui/widgets/CloseButton.h"
#include "ui/widgets/LabelButton.h"
#include "util/MusicUtil.h"
#include "util/PromptText.h"
#include "util/platform/PlatformFunction.h"

namespace {

constexpr Color PanelShade{0, 0, 0, 178};
constexpr Color Pressed{166, 166, 166};
constexpr Color TipBlue{0, 192, 255};
constexpr Color PriceYellow{255, 237, 36};
// The place in this array is the column of the grade's button and price, and the column plus one
// is the number in its picture names: grade 4 is in column 1 and uses "text_2".
constexpr int Grades[] = {1, 4, 5};
constexpr int FreeGrade = RozazeModel::FreeGrade;
constexpr int SilverGrade = RozazeModel::TicketGrade;
constexpr int OpeningGrade = RozazeModel::TopGrade;
// The column of multiples has this many slots; further ones from the model are not shown.
constexpr size_t MostMultiples = 3;
constexpr float RevealStep = 0.03f;
constexpr float TipWidth = 338;
constexpr float PopUpSeconds = 5;
constexpr float ShrinkSeconds = 0.3f;
constexpr float GrowSeconds = 0.3f;
// In the panel's units: the cabinet's rim runs at 286 and its right side at 500. The cross, or at a table the button
// that minimises the panel, stands on the cabinet's top-right corner as on a dialog's, and the hint that points to the
// latter left of it, clear of the title's ribbon.
constexpr float CabinetRight = 500;
constexpr Vec2 CrossAt{CabinetRight - 10, 276};
constexpr Vec2 HintAt{CrossAt.x - 134, CrossAt.y};
// The panel covers the whole window: its own ground lies under the cabinet, so that nothing of the hall or the table
// shows around it, and the strip at the window's foot is opaque.
constexpr const char* Backdrop = "rozaze/bg_rozaze_backdrop.jpg";
constexpr Size BackdropSize{800, 600};
constexpr int HornCongratulation = QVHORNINFO::kCongratulation;
enum BuyPosition { AtOtherProp = 1, AtSilverTickets = 5, AtGoldTickets = 6 };
enum CostType { ByCoins = 0, ByBeans = 1 };

void playEffect(const std::string& path) { util::MusicUtil::PlayEffectMusic(path); }
void report(const std::string& path) { PlatformFunction::reportClickEvent(path); }

const char* gradeName(int grade) {
  switch (grade) {
    case FreeGrade: return "人品转";
    case SilverGrade: return "老板转";
    default: return "土豪转";
  }
}

int columnOf(int grade) {
  const auto found = std::ranges::find(Grades, grade);
  return static_cast<int>(found - std::begin(Grades));
}

// Beans and coins are kept with the user, other props in the props model, so a price can be
// compared with the holding whatever it is paid in.
int64_t heldOf(int propId) {
  if (propId == prop::Beans) return static_cast<int64_t>(app->userModel->getMyGameInfo().money);
  if (propId == prop::Coins) return static_cast<int64_t>(app->userModel->getMyUserInfo().coin);
  return app->propsDataModel->getPropDataFromPropId(propId).num;
}

}  // namespace

// Sixteen cells run clockwise from the top left corner: 0 to 6 along the top, 7 on the right side,
// 8 to 14 back along the bottom, and 15 on the left side. Cell 10, for example, lies at 612 - 204
// = 408 in the bottom row.
Vec2 RozazeLayer::ringPosition(int index) {
  if (index <= 6) return {102.0f * static_cast<float>(index), 0};
  if (index == 7) return {612, -102};
  if (index <= 14) return {612 - 102.0f * static_cast<float>(index - 8), -204};
  return {0, -102};
}

// Gives the end as a running cell count, so that the light makes at least four full laps and less
// than five. On 16 cells, from 10 to 12 the end is 12 + 64 = 76, a way of 66 cells; from 10 to 3
// it is 3 + 80 = 83, a way of 73. The remainder by 16 is the target again.
float RozazeLayer::spinEnd(int start, int target, int cells) {
  return static_cast<float>(target + cells * (target >= start ? 4 : 5));
}

// Minutes are not carried over into hours: 3725 seconds read "62:05".
std::string RozazeLayer::leftTimeText(int64_t seconds) {
  return str_format("%02lld:%02lld", static_cast<long long>(seconds / 60), static_cast<long long>(seconds % 60));
}

bool RozazeLayer::init() {
  grade_ = Unset;
  target_ = Unset;
  lastStop_ = Unset;
  drawnSeq_ = Unset;
  if (!initWithColor(PanelShade)) return false;
  factorX_ = win::width() / 1280;
  factorY_ = win::height() / 720;
  // The smaller factor keeps the panel's proportions and fits it in both directions. A window of
  // 1600 by 720 gives 1.25 and 1, so the panel is drawn at 1.
  fit_ = std::min(factorX_, factorY_);
  initView();
  listenToKeys({.released = [this](engine::KeyEvent& event) { onBackKey(event); }});
  return true;
}

// The buttons, notice, shield and ring come before initMenuRozaze, because that step selects the
// opening grade, and onSelect uses them at once.
void RozazeLayer::initView() {
  backdrop_ = add(this, sprite(Backdrop))
                  .anchor(anchors::BottomLeft)
                  .at(0, 0)
                  .scale(win::width() / BackdropSize.width, win::height() / BackdropSize.height);
  root_ = add(this, make<Sprite>()).at(win::center()).scale(fit_);
  // Its loops are decoration, as those of its buttons: they take a new pose on the beat of the endless animations, also
  // while something beside the panel moves.
  add(root_, engine::playingArmature("anim_rozaze", "fx_bg", 1, engine::Armature::Loop::Ambient));
  auto* title = add(root_, make<engine::Clipper>(sprite("rozaze/bg_title_mask.png"))).at(32, 283).get();
  title->setAlphaThreshold(0.5f);
  add(title, engine::playingArmature("anim_rozaze", "fx_title", 1, engine::Armature::Loop::Ambient)).at(-32, -283);
  popUpLayer_ = add(this, make<Layer>());
  initGrids();
  initFrame();
  shield_ = ShieldLayer::create(win::width(), win::height());
  initNotice();
  closeLayer_ = add(root_, group()).z(10);
  hintLayer_ = add(root_, group()).z(11);
  initMenuCommon();
  initMenuRozaze();
  initInfoBar();
  // Never seen: its x position is the running cell count of a spin, which lets an ordinary move
  // action supply the easing.
  spinTimer_ = add(this, group()).hidden();
}

// The lights and the prizes have separate parents at the same corner. updateItems can thus clear
// the prizes alone, and the prizes, added later, are drawn over the lights.
void RozazeLayer::initGrids() {
  grid_ = add(root_, group()).at(-335, 157);
  for (int i = 0; i < RingSize; ++i) add(grid_, sprite("rozaze/bg_grid_unselected.png")).at(ringPosition(i));
  head_ = add(grid_, sprite("rozaze/bg_grid_selected.png")).hidden();
  for (const int opacity : {204, 153, 89}) {
    tails_.push_back(add(grid_, sprite("rozaze/bg_grid_selected.png")).opacity(opacity).hidden());
  }
  prizes_ = add(root_, group()).at(-335, 157);
}

void RozazeLayer::initFrame() {
  Menu* menu = add(root_, menuAtOrigin());
  const std::string picture = "rozaze/btn_auto_normal.png";
  Sprite* idle = sprite(picture);
  if (idle) {
    add(idle, engine::playingArmature("anim_rozaze", "fx_btn_auto", 1, engine::Armature::Loop::Ambient))
        .at(idle->size().center() + Vec2{-8, -34});
  }
  // Two buttons share one place, the first to turn auto mode on and the second to turn it off.
  // enableAuto and showAutos show the one that fits the model's flag.
  autoButton_ = add(menu, menuItem(idle, getButtonSprite(picture, "rozaze/btn_auto_selected.png", -2, -28),
                                   sprite("rozaze/btn_auto_disabled.png"), [this] { onAuto(); }))
                    .at(378, -177);
  autoOnButton_ = add(menu, menuItem(getButtonSprite(picture, "rozaze/btn_auto_selected.png", -2, -28), sprite(picture),
                                     [this] { onAuto(); }))
                      .at(378, -177)
                      .hidden();
  multsNode_ = add(root_, group()).at(382, 157);
}

void RozazeLayer::initNotice() {
  ticker_ = add(root_, SingleLine::create(static_cast<int>(TipWidth), 24, 0)).at(-20, 57);
  tip_ = add(root_, label("", 24)).at(-20, 57).textColor(TipBlue).hidden();
}

void RozazeLayer::initMenuCommon() {
  close_ = add(add(closeLayer_, menuAtOrigin()).get(), closing::button([this] { onClose(); })).at(CrossAt);
}

// Turns the cross into a button that minimises: its callback becomes onHidden, so a tap on it no
// longer removes the panel.
void RozazeLayer::enableHiddable() {
  close_->setNormalLook(sprite("rozaze/btn_minimize.png"));
  close_->setPressedLook(place(sprite("rozaze/btn_minimize.png")).color(Pressed));
  close_->setCallback([this] { onHidden(true); });
  if (app->rozazeModel->isMinimizeTipEnabled()) add(hintLayer_, sprite("bg/bg_tip_minimize.png")).at(HintAt);
}

void RozazeLayer::initMenuRozaze() {
  Menu* menu = add(root_, menuAtOrigin());
  start_ = add(menu, menuItem(getButtonSprite("rozaze/btn_red_normal.png", "rozaze/txt_start_normal.png", 1, 3),
                              getButtonSprite("rozaze/btn_red_selected.png", "rozaze/txt_start_selected.png", 1, 3),
                              getButtonSprite("rozaze/btn_red_selected.png", "rozaze/txt_start_selected.png", 1, 3),
                              [this] { onStart(); }))
               .at(239, -185);
  pause_ = add(menu, menuItem(getButtonSprite("rozaze/btn_red_normal.png", "rozaze/txt_pause_normal.png", 1, 3),
                              getButtonSprite("rozaze/btn_red_selected.png", "rozaze/txt_pause_selected.png", 1, 3),
                              getButtonSprite("rozaze/btn_red_selected.png", "rozaze/txt_pause_selected.png", 1, 3),
                              [this] { onPause(); }))
               .at(239, -185)
               .hidden();
  RozazeModel* model = app->rozazeModel;
  // If the model still counts the panel as hidden, the new one opens on the grade last drawn with,
  // otherwise on the top grade.
  const int opening = model->isHidden() ? model->getRozazeGrade() : OpeningGrade;
  MenuItem* openingButton = nullptr;
  for (const int grade : Grades) {
    const int column = columnOf(grade);
    const std::string up = str_format("rozaze/text_%d_up.png", column + 1);
    const std::string down = str_format("rozaze/text_%d_down.png", column + 1);
    MenuItem* button = add(menu, menuItem(getButtonSprite("rozaze/bg_rozaze_btn_up.png", up, -1, 1),
                                          getButtonSprite("rozaze/bg_rozaze_btn_down.png", down, -1, 1),
                                          getButtonSprite("rozaze/bg_rozaze_btn_down.png", down, -1, 1), nullptr))
                           .at(197 * static_cast<float>(column) - 331, -167);
    // Set after the button is made because the handler needs the button itself, which it disables
    // as the mark of the choice.
    button->setCallback([this, grade](MenuItem* sender) { onSelect(sender, grade); });
    gradeButtons_[grade] = button;
    if (grade == opening) openingButton = button;
  }
  // Has to exist before refreshTime, which clears and fills it.
  timeLine_ = add(root_, group());
  if (openingButton) onSelect(openingButton, opening);
  refreshTime();
}

void RozazeLayer::initInfoBar() {
  const float width = win::width();
  add(this, nineSlice("bg/bg_000000.png", {width, 40 * factorY_})).anchor(0, 0).at(0, 0);
  currencies_ = add(this, CurrencyBar::create({135, 135, 160, 160}, fit_, factorX_, [this](int type) { onBuy(type); }))
                    .at(13 * factorX_, 20 * factorY_);
  // The records and the probability page stand side by side on the strip, under the cabinet's right side, with the
  // panel they belong to rather than in the window's corner.
  Menu* menu = add(this, menuAtOrigin());
  const float panelRight = win::center().x + CabinetRight * fit_;
  MenuItem* records = add(menu, LabelButton::createClickedGrayButton("rozaze/btn_record.png", [this] { onRecord(); }))
                          .anchor(anchors::BottomRight)
                          .scale(fit_)
                          .at(panelRight, 0);
  // The second button stands to the left of the first by its scaled width and a gap, or takes its
  // place if the first could not be made.
  const float recordsWidth = records ? records->width() * fit_ : 0;
  add(menu, LabelButton::createClickedGrayButton("rozaze/btn_probability.png", [this] { onShowProbability(); }))
      .anchor(anchors::BottomRight)
      .scale(fit_)
      .at(panelRight - recordsWidth - 15 * factorX_, 0)
      .visible(!app->rozazeModel->getUrl().empty());
}

void RozazeLayer::onEnter() {
  ModalLayer::onEnter();
  listen();
}

void RozazeLayer::listen() {
  addEventListener("NTF_ROZAZE_ROZAZE", [this](Event* event) { onRozazed(event->value()); });
  addEventListener<QVHORNINFO>("NTF_NEW_HORN", [this](const QVHORNINFO& horn) { onNewHorn(horn); });
  addEventListener("SINGLELINE_DISPLAYED", [this] {
    hornShowing_ = false;
    nextHorn();
  });
  addEventListener("CurrencyPanelSizeChange", [this] { currencies_->layOut(); });
  addEventListener("ROZAZEEDITEM_CLOSE", [this] { showRozazedEnd(); });
  addEventListener("NTF_ROZAZE_CLOSE", [this] { removeFromParent(); });
  addEventListener("NTF_HIDDEN_ROZAZE_OPEN", [this] { onHiddenRozazeOpen(); });
}

// The history and the shield are placed on the scene, not under this layer, so they would stay
// behind if they were not removed here.
void RozazeLayer::onExit() {
  if (history_) history_->removeFromParent();
  history_ = nullptr;
  shield_->removeFromParent();
  RozazeModel* model = app->rozazeModel;
  // A hidden panel leaves the flags as they are, so that auto mode is not ended by the removal of
  // the layer.
  if (!model->isHidden()) {
    model->setAutoRozaze(false);
    model->setRozazeting(false);
  }
  removeAllEventListeners();
  unscheduleAll();
  ModalLayer::onExit();
}

// While this holds, the grade, the multiple, the cross and the history don't react. A change of
// grade during a spin would swap the prizes under the running light.
bool RozazeLayer::isBusy() const { return app->rozazeModel->isPapaling() || moving_; }

void RozazeLayer::tipToast(const std::string& text) const {
  PromptText(engine::stage().scene(), 345 * factorY_, text, 3);
}

// A grade met for the first time is entered with a multiple of 1; a known one keeps its value, as
// try_emplace doesn't overwrite.
int RozazeLayer::rememberedMultiple(int grade) { return multiples_.try_emplace(grade, 1).first->second; }

void RozazeLayer::onSelect(MenuItem* button, int grade) {
  playEffect("music/rozaze/rozaze_click.mp3");
  if (isBusy()) return;
  // The last stop belongs to the ring being replaced, so the first spin of the new grade starts at
  // cell 0 again.
  target_ = Unset;
  lastStop_ = Unset;
  if (selectedGrade_) selectedGrade_->setEnabled(true);
  selectedGrade_ = button;
  if (!button) {
    grade_ = Unset;
    autoButton_->setVisible(false);
    autoOnButton_->setVisible(false);
    return;
  }
  button->setEnabled(false);
  // Must come before grade_ changes, or the multiple would be remembered for the wrong grade.
  // showMults then loads the one of the new grade.
  if (grade_ != Unset) multiples_[grade_] = multiple_;
  grade_ = grade;
  app->rozazeModel->setAutoRozaze(false);
  showAutos(true);
  // The free grade can't be drawn in auto mode.
  autoButton_->setEnabled(grade != FreeGrade);
  showMults(grade);
  const QVROZAZETYPEINFO info = app->rozazeModel->getRozazeInfo(grade);
  if (info.type == Unset) return;
  displayTip(info.tip, 3);
  seqs_ = info.awards;
  updateItems();
}

void RozazeLayer::showMults(int grade) {
  multiple_ = rememberedMultiple(grade);
  multsNode_->removeAllChildren();
  selectedMult_ = nullptr;
  const std::vector<int> multiples = app->rozazeModel->getRozazeMultiples(grade);
  if (multiples.empty()) return;
  Menu* menu = add(multsNode_, menuAtOrigin());
  for (size_t j = 0; j < MostMultiples; ++j) {
    const Vec2 at{0, -102 * static_cast<float>(j)};
    // Slots without a multiple get the disabled picture, so with two multiples the third place is
    // still drawn.
    if (j >= multiples.size()) {
      add(multsNode_, sprite("rozaze/btn_mult_disabled.png")).at(at);
      continue;
    }
    const int m = multiples[j];
    Sprite* selected =
        getMultSprite(m, "rozaze/btn_mult_selected.png", "rozaze/icon_mult_selected.png", "rozaze/num_selected.png");
    if (selected) {
      add(selected, engine::playingArmature("anim_rozaze", "fx_mult_selected", 1, engine::Armature::Loop::Ambient))
          .at(selected->size().center());
    }
    MenuItem* button = add(menu, menuItem(getMultSprite(m, "rozaze/btn_mult_normal.png", "rozaze/icon_mult_normal.png",
                                                        "rozaze/num_normal.png"),
                                          getMultSprite(m, "rozaze/btn_mult_selected.png",
                                                        "rozaze/icon_mult_selected.png", "rozaze/num_selected.png"),
                                          selected, nullptr))
                           .at(at);
    button->setCallback([this, m](MenuItem* sender) { onMultiple(sender, m); });
    if (m == multiple_) {
      button->setEnabled(false);
      selectedMult_ = button;
    }
  }
}

void RozazeLayer::onMultiple(MenuItem* button, int multiple) {
  playClick();
  if (isBusy()) return;
  multiple_ = multiple;
  // Stored before the labels are rebuilt, since updateTimeLabels reads its prices through
  // rememberedMultiple.
  multiples_[grade_] = multiple;
  if (grade_ == SilverGrade || grade_ == OpeningGrade) {
    report(str_format("大厅-转转乐-%s-x%d-点击", gradeName(grade_), multiple));
  }
  updateTimeLabels();
  updateItems();
  if (selectedMult_) selectedMult_->setEnabled(true);
  selectedMult_ = button;
  button->setEnabled(false);
}

// The old tick is removed first, so that repeated calls don't count the seconds twice. The labels
// come after the schedule, because updateTimeLabels stops the tick again if no grade is waiting.
void RozazeLayer::refreshTime() {
  unschedule("tick");
  schedule("tick", 1, [this](float) { onTimeTick(); });
  updateTimeLabels();
}

void RozazeLayer::onTimeTick() {
  app->rozazeModel->timeTickBySecond();
  updateTimeLabels();
}

void RozazeLayer::updateTimeLabels() {
  timeLine_->removeAllChildren();
  bool counting = false;
  for (const int grade : Grades) {
    const QVROZAZETYPEINFO info = app->rozazeModel->getRozazeInfo(grade);
    if (info.type == Unset) continue;
    Label* time = nullptr;
    std::string yellow;
    std::string white;
    // A grade that is still waiting shows its time; otherwise "免费" is the text, until a ticket
    // price below replaces it. With a cost of 10 silver tickets and a multiple of 5 the label
    // reads "50银票／转".
    if (info.interval != 0 && info.lefttime > 0) {
      time = label(leftTimeText(info.lefttime), 24);
      counting = true;
    } else {
      yellow = "免费";
    }
    if (info.costnum > 0) {
      white = "／转";
      const long long price = static_cast<long long>(info.costnum) * rememberedMultiple(grade);
      if (info.costid == prop::SilverTicket) yellow = str_format("%lld银票", price);
      if (info.costid == prop::GoldTicket) yellow = str_format("%lld金票", price);
    }
    auto* price = make<engine::RichText>();
    if (!yellow.empty()) price->addText(yellow, PriceYellow, 24);
    if (!white.empty()) price->addText(white, colors::White, 24);
    std::vector<Node*> parts;
    if (time) parts.push_back(time);
    parts.push_back(price);
    add(timeLine_, row(parts, 4)).at(197 * static_cast<float>(columnOf(grade)) - 340, -228);
  }
  // Nothing is left to count, so the tick ends until refreshTime starts it again after a draw.
  if (!counting) unschedule("tick");
}

// Fills the ring for the current grade and multiple, then starts the reveal, in which the light
// passes over the cells one by one. The shield lies over the scene for that time; it is taken from
// its old parent first, as a node can't be added while it has one.
void RozazeLayer::updateItems() {
  shield_->removeFromParent();
  if (Scene* scene = engine::stage().scene()) scene->addChild(shield_);
  head_->setVisible(false);
  prizes_->removeAllChildren();
  items_.clear();
  for (size_t i = 0; i < seqs_.size() && i < RingSize; ++i) {
    const QVROZAZEITEM prize = app->rozazeModel->getRozazeItem(seqs_[i]);
    RozazeItem* item = add(prizes_, RozazeItem::create(static_cast<int>(i), config::getPropIconFile(prize.id),
                                                       static_cast<int64_t>(prize.num) * multiple_))
                           .at(ringPosition(static_cast<int>(i)));
    items_.push_back(item);
  }
  reveal_ = 0;
  unschedule("reveal");
  schedule("reveal", RevealStep, [this](float) { twinkleItem(); });
}

void RozazeLayer::twinkleItem() {
  // One tick after the last cell the reveal ends: the shield is lifted, the light goes out and the
  // idle animations begin.
  if (reveal_ > RingSize - 1) {
    shield_->removeFromParent();
    unschedule("reveal");
    head_->setVisible(false);
    showGridAnim(true);
    return;
  }
  placeLight(head_, reveal_);
  head_->setVisible(true);
  if (reveal_ == 0 && !app->rozazeModel->isHidden()) playEffect("music/rozaze/fresh.mp3");
  dispatchEvent("ROZAZE_ITEM_TWINKLE", reveal_);
  ++reveal_;
}

void RozazeLayer::showGridAnim(bool on) {
  for (const RefPtr<RozazeItem>& item : items_) item->showIdleAnim(on);
}

void RozazeLayer::placeLight(Sprite* light, int cell) {
  // The double remainder also brings negative cells into the ring, which the tails need: on 16
  // cells, -1 becomes 15, and 83 becomes 3.
  light->setPosition(ringPosition(((cell % RingSize) + RingSize) % RingSize));
}

// More than a test: a refusal also tells the player why, by a toast while the grade is still
// waiting, or by the purchase dialog for what is lacking. It is called before a draw by hand and
// before the next one in auto mode.
bool RozazeLayer::isPapalable() {
  RozazeModel* model = app->rozazeModel;
  if (grade_ == Unset) return false;
  const QVROZAZETYPEINFO info = model->getRozazeInfo(grade_);
  if (info.type == Unset) return false;
  if (info.lefttime > 0) {
    tipToast("您太着急了，这转还得再等等，试试别的吧！");
    return false;
  }
  // The price grows with the multiple and is computed in 64 bits. A free draw costs 0, which a
  // holding of 0 covers.
  const int64_t price = static_cast<int64_t>(info.costnum) * multiple_;
  if (heldOf(info.costid) >= price) return true;
  BuyRequest request;
  const bool silver = info.costid == prop::SilverTicket;
  if (silver || info.costid == prop::GoldTicket) {
    // Silver tickets are offered for beans outside a game and for coins during one; gold tickets
    // are offered for coins in both cases.
    request = {app->shopModel->getShopItemInfoByBuyPropId(info.costid), silver ? AtSilverTickets : AtGoldTickets,
               silver && !app->gameModel->isInGame() ? ByBeans : ByCoins};
    // An auto series may run out of tickets while the panel is minimised, so the toast names the
    // reason beside the dialog.
    if (model->isAutoRozaze() && model->isHidden()) {
      tipToast(silver ? "您的银票不足啦，购买后再继续转吧！" : "您的金票不足啦，购买后再继续转吧！");
    }
  } else {
    request.item = app->shopModel->getShopItemInfoByBuyPropId(info.costid);
    request.position = AtOtherProp;
    request.costType = ShopModel::getDefaultBuyType(request.item);
  }
  dispatchEvent("EVT_SHOW_BUY_DIALOG", &request);
  return false;
}

void RozazeLayer::onStart() {
  playEffect("music/rozaze/rozaze_click.mp3");
  if (moving_) return;
  RozazeModel* model = app->rozazeModel;
  // During a running draw, start sends no second request; it only ends auto mode.
  if (model->isPapaling()) return model->setAutoRozaze(false);
  if (isPapalable()) {
    if (model->isAutoRozaze()) {
      start_->setVisible(false);
      pause_->setEnabled(true);
      pause_->setVisible(true);
    }
    // Stays disabled until the answer fails, the prize is not on the ring, or the light has
    // stopped. The request goes out only once per press this way.
    start_->setEnabled(false);
    showGridAnim(false);
    model->setRozazeGrade(grade_);
    report(str_format("大厅-转转乐-%s-开始-点击", gradeName(grade_)));
    // A time of 0 keeps the tip standing until displayTipEnd takes it away.
    displayTip("转转以转转……大奖要来啦……", 0);
    dispatchEvent("EVT_ROZAZE_ROZAZE", ValueMap{{"type", grade_}, {"mult", multiple_}});
  }
  multiples_[grade_] = multiple_;
}

// Takes the answer to a draw. The waiting times are refreshed first, for failed draws too. A
// failure gives the start button back and ends auto mode; a success looks up the prize's cell and
// starts the spin.
void RozazeLayer::onRozazed(const Value& result) {
  refreshTime();
  drawnSeq_ = Unset;
  target_ = Unset;
  reveal_ = Unset;
  if (result["code"].asInt() != 0) {
    pause_->setVisible(false);
    start_->setVisible(true);
    start_->setEnabled(true);
    enableAuto(false);
    return;
  }
  drawnSeq_ = result["seq"].asInt();
  drawnMultiple_ = result["mul"].asInt();
  // The ring holds prizes by their place in seqs_, so the place of the drawn number there is the
  // cell where the light must stop.
  const auto found = std::ranges::find(seqs_, drawnSeq_);
  if (found == seqs_.end()) {
    // A prize that the ring does not show: the draw is credited at once and the wheel is given back.
    displayTipEnd();
    dispatchEvent("NTF_ROZAZE_ADD");
    enableAuto(false);
    pause_->setVisible(false);
    start_->setVisible(true);
    start_->setEnabled(true);
    return;
  }
  target_ = static_cast<int>(found - seqs_.begin());
  startSpin();
}

void RozazeLayer::startSpin() {
  dispatchEvent("ROZAZE_ITEM_START");
  // The light goes on from where the last spin ended; on a fresh ring it starts at cell 0.
  const int start = lastStop_ == Unset ? 0 : lastStop_;
  spinStart_ = static_cast<float>(start);
  spinEnd_ = spinEnd(start, target_);
  placeLight(head_, start);
  head_->setVisible(true);
  // A leftover move would pull the counter along with the new one, so it is stopped before the
  // counter is set to the start.
  spinTimer_->stopAllActions();
  spinTimer_->setPosition({spinStart_, 0});
  spinTimer_->runAction(
      act::sequence(act::quadInOut(act::moveTo(SpinSeconds, {spinEnd_, 0})), act::call([this] { onGridTimerEnd(); })));
  // An interval of 0 runs the update on every frame, following the eased counter.
  schedule("spin", 0, [this](float) { onGridUpdate(); });
  if (!app->rozazeModel->isHidden()) playEffect("music/rozaze/spin.mp3");
}

void RozazeLayer::onGridUpdate() {
  // Adding a half before the cut rounds to the nearest cell: 41.6 gives 42, which is cell 10 of
  // 16.
  const int b = static_cast<int>(spinTimer_->x() + 0.5f);
  placeLight(head_, b);
  for (int k = 1; k <= static_cast<int>(tails_.size()); ++k) {
    Sprite* tail = tails_[static_cast<size_t>(k - 1)];
    // The tails trail the head by one, two and three cells. Just after the start of a lap this is
    // negative, which placeLight allows for.
    placeLight(tail, b % RingSize - k);
    tail->setVisible(isTailShown(b, k, spinStart_, spinEnd_));
  }
}

void RozazeLayer::onGridTimerEnd() {
  // One last update at the counter's final position, before the frame updates are cancelled.
  onGridUpdate();
  unschedule("spin");
  for (const RefPtr<Sprite>& tail : tails_) tail->setVisible(false);
  dispatchEvent("ROZAZE_ITEM_OVER", target_);
  displayTipEnd();
  lastStop_ = target_;
  head_->stopAllActions();
  RozazeModel* model = app->rozazeModel;
  if (!model->isHidden()) playEffect(str_format("music/rozaze/win_%d.mp3", model->getWinLevel(grade_, drawnSeq_)));
  placeLight(head_, target_);
  head_->setVisible(true);
  // Sent only now that the light has stopped, so that the credited prize doesn't give the result
  // away during the spin.
  dispatchEvent("NTF_ROZAZE_ADD");
  if (model->isAutoRozaze()) {
    start_->setEnabled(false);
    return showRozazedEnd();
  }
  start_->setEnabled(true);
  // A minimised panel shows no pop-up and goes straight to the end of the draw.
  if (model->isHidden()) return showRozazedEnd();
  RozazedItem* won = add(popUpLayer_, RozazedItem::create(drawnSeq_, drawnMultiple_, fit_));
  // The pop-up closes by itself after five seconds. ROZAZEEDITEM_CLOSE leads to showRozazedEnd as
  // well, so the draw is also finished when that event comes.
  won->runAction(act::sequence(act::delay(PopUpSeconds), act::call([this] { showRozazedEnd(); }), act::removeSelf()));
}

// Closes a draw and, in auto mode, begins the next. isPapalable decides whether it can be paid; if
// not, auto mode ends and the start button replaces the pause button.
void RozazeLayer::showRozazedEnd() {
  dispatchEvent("ROZAZE_ITEM_ROZAZEED", target_);
  RozazeModel* model = app->rozazeModel;
  if (!model->isAutoRozaze()) return;
  const bool affordable = isPapalable();
  enableAuto(affordable);
  if (affordable) {
    dispatchEvent("EVT_ROZAZE_AUTO", ValueMap{{"type", grade_}, {"mult", multiple_}});
    return;
  }
  pause_->setVisible(false);
  start_->setVisible(true);
  start_->setEnabled(true);
}

// Sets the model's flag and the two buttons together, so that what is shown can't differ from the
// mode.
void RozazeLayer::enableAuto(bool on) {
  app->rozazeModel->setAutoRozaze(on);
  autoButton_->setVisible(!on);
  autoOnButton_->setVisible(on);
}

void RozazeLayer::showAutos(bool on) {
  if (!on) app->rozazeModel->setAutoRozaze(false);
  const bool autoOn = app->rozazeModel->isAutoRozaze();
  autoButton_->setVisible(on && !autoOn);
  autoOnButton_->setVisible(on && autoOn);
}

void RozazeLayer::onAuto() {
  playClick();
  if (moving_) return;
  if (grade_ == SilverGrade || grade_ == OpeningGrade) {
    report(str_format("大厅-转转乐-%s-自动-点击", gradeName(grade_)));
  }
  RozazeModel* model = app->rozazeModel;
  if (model->isAutoRozaze()) {
    model->setAutoRozaze(false);
    pause_->setVisible(false);
    start_->setVisible(true);
  } else {
    model->setAutoRozaze(true);
    // Turned on during a draw, auto mode takes effect at once: pause replaces start, and the end
    // of this draw leads to the next. Without a draw the flag only waits for start to be pressed.
    if (model->isPapaling()) {
      pause_->setEnabled(true);
      pause_->setVisible(true);
      start_->setEnabled(false);
      start_->setVisible(false);
    }
  }
  showAutos(true);
}

void RozazeLayer::onPause() {
  playClick();
  if (moving_) return;
  enableAuto(false);
  pause_->setEnabled(false);
  // The draw under way is not broken off. Start shows again but is still disabled by onStart, and
  // the end of the spin enables it.
  pause_->setVisible(false);
  start_->setVisible(true);
}

// Minimises the panel to its button without removing it, so a spin and an auto series run on. The
// model is marked as hidden at the beginning, which silences the sounds and the pop-up from then
// on.
void RozazeLayer::onHidden(bool fromButton) {
  RozazeModel* model = app->rozazeModel;
  if (model->isHidden()) return;
  if (fromButton) playClick();
  model->setHide(true);
  model->enableMinimizeTip(false);
  hintLayer_->removeAllChildren();
  moving_ = true;
  if (backdrop_) backdrop_->runAction(act::fadeOut(ShrinkSeconds));
  root_->runAction(act::expoOut(
      act::spawn(act::moveTo(ShrinkSeconds, model->getRozazeButtonPos()), act::scaleTo(ShrinkSeconds, 0))));
  // The shade fades after the panel has shrunk, so moving_ blocks the buttons for 0.3 + 0.2 = 0.5
  // seconds. The shield and the pop-ups are hidden along with the layer, as they would otherwise
  // stay visible or take touches.
  runAction(act::sequence(act::delay(ShrinkSeconds), act::fadeTo(0.2f, 0), act::call([this] {
                            moving_ = false;
                            setVisible(false);
                            shield_->setVisible(false);
                            popUpLayer_->setVisible(false);
                          })));
}

void RozazeLayer::onHiddenRozazeOpen() {
  RozazeModel* model = app->rozazeModel;
  if (!model->isHidden()) return;
  setVisible(true);
  shield_->setVisible(true);
  // Minimising faded the shade to 0, so its opacity has to be put back by hand.
  setOpacity(PanelShade.a);
  model->setHide(false);
  moving_ = true;
  // Starts from the button's place at scale 0, the reverse of the way it went, even if the button
  // has moved in the meantime.
  root_->setPosition(model->getRozazeButtonPos());
  root_->setScale(0);
  if (backdrop_) backdrop_->runAction(act::fadeIn(GrowSeconds));
  root_->runAction(
      act::sequence(act::expoOut(act::spawn(act::moveTo(GrowSeconds, win::center()), act::scaleTo(GrowSeconds, fit_))),
                    act::call([this] {
                      popUpLayer_->setVisible(true);
                      shield_->setVisible(true);
                      moving_ = false;
                    })));
}

// In a game the key minimises the panel, and if it is already hidden the key is left for others by
// not stopping the event. Outside a game the key is kept here, also during a draw, when it does
// nothing.
void RozazeLayer::onBackKey(engine::KeyEvent& event) {
  if (event.key != engine::Key::Back) return;
  RozazeModel* model = app->rozazeModel;
  if (app->gameModel->isInGame()) {
    if (model->isHidden()) return;
    event.stop();
    return onHidden(false);
  }
  event.stop();
  if (model->isPapaling()) return;
  report("大厅-转转乐-安卓物理返回键-关闭-点击");
  removeFromParent();
}

void RozazeLayer::onClose() {
  playClick();
  if (isBusy()) return;
  report("大厅-转转乐-关闭-点击");
  removeFromParent();
}

void RozazeLayer::onRecord() {
  playClick();
  if (isBusy()) return;
  report("大厅-转转乐-获奖记录-点击");
  // At most one history is open: an earlier one is removed before the new one takes its place in
  // history_, through which onExit finds it.
  if (history_) history_->removeFromParent();
  history_ = showOnScene(build<RozazeHistoryLayer>());
}

void RozazeLayer::onShowProbability() {
  playClick();
  if (isBusy()) return;
  report("大厅-转转乐-概率公示-点击");
  if (app->gameModel->isInDDZ()) {
    return PromptText(engine::stage().scene(), win::height() / 2,
                      "比赛中暂无法查看公示内容，请稍后在比赛外转转乐界面查看", 3);
  }
  const std::string url = app->rozazeModel->getUrl();
  if (!url.empty()) dispatchEvent("NTF_SHOW_WEBVIEW", ValueMap{{"url", url}, {"title", "概率公示"}});
}

void RozazeLayer::onBuy(int panelType) {
  if (moving_) return;
  static const char* const Paths[] = {"大厅-转转乐-游戏豆购买-点击", "大厅-转转乐-沐禾币购买-点击",
                                      "大厅-转转乐-银票购买-点击", "大厅-转转乐-金票购买-点击"};
  playClick();
  report(Paths[panelType]);
  const BuyRequest request = CurrencyBar::purchaseOf(panelType);
  dispatchEvent("EVT_SHOW_BUY_DIALOG", &request);
}

// Shows a tip in place of the ticker. With less than one second it stays until displayTipEnd is
// called; otherwise it fades out by itself and the ticker returns.
void RozazeLayer::displayTip(const std::string& text, float seconds) {
  tip_->setVisible(true);
  tip_->setOpacity(0);
  ticker_->setVisible(false);
  // The fade-out of an earlier tip would otherwise go on and hide the new text.
  tip_->stopAllActions();
  tip_->setText(text);
  // Measured on a separate label of the same size, since tip_ may still carry the wrapping of its
  // last text. A text up to 338 wide is centred on one line, a longer one is wrapped and set to
  // the left.
  const bool fits = label(text, 24)->width() <= TipWidth;
  place(tip_).wrap(fits ? 0 : TipWidth, fits ? engine::Align::Center : engine::Align::Left);
  if (seconds < 1) {
    tip_->runAction(act::fadeIn(0.5f));
    return;
  }
  tip_->runAction(act::sequence(act::fadeIn(0.5f), act::delay(seconds), act::fadeOut(0.5f),
                                act::call([this] { displayTipEnd(); })));
}

void RozazeLayer::displayTipEnd() {
  tip_->stopAllActions();
  tip_->setVisible(false);
  ticker_->setVisible(true);
}

// Only congratulations are queued. They run one at a time: nextHorn does nothing while one is
// showing, and SINGLELINE_DISPLAYED clears the flag and fetches the next.
void RozazeLayer::onNewHorn(const QVHORNINFO& horn) {
  if (horn.type != HornCongratulation) return;
  horns_.push_back(horn);
  nextHorn();
}

void RozazeLayer::nextHorn() {
  if (hornShowing_ || horns_.empty()) return;
  // Copied, because pop_front destroys the entry before the ticker has its text.
  const QVHORNINFO horn = horns_.front();
  horns_.pop_front();
  hornShowing_ = true;
  ticker_->showText(HornModel::getHornRichText(horn));
}
