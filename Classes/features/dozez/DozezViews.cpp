/*
 * Builds the views around the fruit board: the animated entry button, the prize popup, the list of
 * past prizes and the scrolled rules picture. Clicks and closings leave as named events, while
 * stored data such as the records and the picture's address is read from app->dozezModel. The
 * prize popup is paced by its banner animation, whose frame event brings in the prizes, and their
 * entrance in turn unlocks closing. The two dialogs share one box size and fill it from initView;
 * the rules picture is measured later, on touch.
 */
#include "features/dozez/DozezViews.h"

#include "Engine/animation/Armature.h"
#include "app/Application.h"
#include "config/DisplayText.h"
#include "config/Props.h"
#include "models/games/DozezModel.h"
#include "models/table/GameModel.h"
#include "util/MusicUtil.h"
#include "util/platform/PlatformFunction.h"
#include "web/ImageLoader.h"

namespace {

constexpr Color Pressed{166, 166, 166};
constexpr Size ListDialogSize{790, 545};
// The records' well under the title, and the list inside it.
constexpr Size WellSize{750, 420};
constexpr Vec2 WellBottom{395, 16};
constexpr Size ListSize{730, 400};
constexpr Size CellSize{ListSize.width, 82};
constexpr float PrizeWidth = 150;
constexpr float PrizeGap = 30;
constexpr float PrizeRowHeight = 140;

// The tint is set on the holder and reaches the animation through cascading. Each call builds its
// own animation, because the menu item needs two separate nodes for its normal and pressed faces.
Node* entryFace(bool pressed) {
  engine::Armature* icon = engine::playingArmature("Ani_dozez_gj_icon");
  const Size size = icon->size();
  Sprite* holder = place(make<Sprite>()).size(size).cascading();
  add(holder, icon).at(size.width / 2, size.height / 2);
  if (pressed) holder->setColor(Pressed);
  return holder;
}

}  // namespace

bool DozezButton::init() {
  Node* normal = entryFace(false);
  // The size must be set before the menu is built, since the item is placed at size().center().
  setSize(normal->size());
  add(this, menuAtOrigin({place(menuItem(normal, entryFace(true), [this] { onClick(); })).at(size().center())}));
  return true;
}

void DozezButton::onClick() {
  playClick();
  // A hidden board still exists, so it is only asked to show again. The early return keeps the
  // config request below from going out as well.
  if (app->dozezModel->getHidden()) {
    PlatformFunction::reportClickEvent("对局-彩果乐-点击");
    return dispatchEvent("NTF_OPEN_DOZEZ_LAYER");
  }
  PlatformFunction::reportClickEvent(app->gameModel->isInGame() ? "对局-彩果乐-点击" : "大厅-彩果乐-点击");
  dispatchEvent("EVT_DOZEZ_CONFIG", 1);
}

bool DozezRewardLayer::init() {
  if (!initWithColor(Shade)) return false;
  initView();
  // The back key goes through removeLayer just as a touch does, so neither can close the popup
  // before closable_ is set.
  listenToBackKey([this] { removeLayer(); });
  util::MusicUtil::PlayEffectMusic("music/sfx_dozez_award.mp3");
  // Nothing to wait for: it may close at once.
  closable_ = reward_.awardinfolist.empty();
  return true;
}

void DozezRewardLayer::initView() {
  root_ = add(this, group()).at(win::center()).scale(win::scaleFitV2);
  engine::Armature* banner = add(root_, engine::armature("Ani_dozez_btn"));
  // When there are prizes, this frame event is the one route to closable_ becoming true. The
  // "gxhd" movement must therefore carry an event named "do", and the handler is set before play
  // so that an early frame is not missed.
  banner->setFrameEventHandler([this](const std::string& event) {
    if (event == "do") showPropInfo();
  });
  banner->play("gxhd", engine::Armature::Loop::Once);
}

void DozezRewardLayer::showPropInfo() {
  const auto n = static_cast<float>(reward_.awardinfolist.size());
  if (n == 0) return;
  // Three prizes give a row of 2 * 30 + 3 * 150 = 510, with centres at 75, 255 and 435. The row is
  // centred on root_, which stands at the middle of the window.
  const Size rowSize{(n - 1) * PrizeGap + n * PrizeWidth, PrizeRowHeight};
  Node* row = add(root_, group(rowSize)).anchor(anchors::Center).at(0, 0);
  for (size_t i = 0; i < reward_.awardinfolist.size(); ++i) {
    Node* prize = add(row, createPropInfo(reward_.awardinfolist[i]))
                      .at(PrizeWidth / 2 + (PrizeWidth + PrizeGap) * static_cast<float>(i), PrizeRowHeight / 2)
                      .opacity(0);
    // All prizes animate together and take 0.05 + 0.05 + 0.07 + 0.07 = 0.24 seconds. Each sets
    // closable_ at its end; the repeats change nothing.
    prize->runAction(act::sequence(act::fadeIn(0.05f), act::scaleTo(0.05f, 1.1f), act::scaleTo(0.07f, 0.98f),
                                   act::scaleTo(0.07f, 1), act::call([this] { closable_ = true; })));
  }
}

Node* DozezRewardLayer::createPropInfo(const QVPROPITEMNUM& prize) const {
  // Cascading lets the opacity of 0 and the fade set by showPropInfo reach the background, icon
  // and text together.
  Node* node = place(group()).cascading();
  add(node, sprite("dozez/bg_dozez_reward.png"));
  add(node, sprite(config::getPropIconFile(prize.propid))).scale(0.6f).at(0, 12);
  // A negative change is shown as x0. Without the clamp, the cast to an unsigned type would turn
  // -1 into a huge number.
  add(node, label("x" + config::getCalculateMoney(static_cast<uint64_t>(std::max(prize.propchg, 0))), 26))
      .anchor(anchors::Bottom)
      .at(0, -50);
  return node;
}

void DozezRewardLayer::removeLayer() {
  if (!closable_) return;
  if (reportOnClose_) {
    // Listeners get the address of a local copy that lasts only for this block, so one that needs
    // the reward later has to copy it.
    const QVBENKOREWARD reward = reward_;
    dispatchEvent("NTF_HIDE_DOZEZ_REWARD_LAYER", &reward);
  }
  removeFromParent();
}

DozezRecordCell* DozezRecordCell::create(const QVBENKORECORD& record) {
  DozezRecordCell* cell = make<DozezRecordCell>();
  cell->init(record);
  return cell;
}

bool DozezRecordCell::init(const QVBENKORECORD& record) {
  setSize(CellSize);
  add(this, nineSlice("bg/bg_ffffff.png", {CellSize.width - 40, 2}))
      .at(CellSize.width / 2, 0)
      .color(palette::Mint)
      .opacity(70);
  costHead_ = add(this, label("消耗 ", 26)).anchor(anchors::Left).at(20, 56).textColor(palette::Mint);
  cost_ = add(this, label("", 26)).anchor(anchors::Left);
  time_ = add(this, label("", 24)).anchor(anchors::Left).at(20, 23).textColor(palette::Mint);
  award_ = add(this, label("", 26)).anchor(anchors::Right).at(CellSize.width - 20, 41).textColor(palette::Figure);
  updateView(record);
  return true;
}

void DozezRecordCell::updateView(const QVBENKORECORD& record) {
  cost_->setText(record.cost);
  // The cost starts where its heading ends, so its place depends on the heading's measured width.
  // init gives it no position and relies on this call.
  cost_->setPosition({20 + costHead_->width(), 56});
  time_->setText(record.createtime);
  award_->setText(record.award);
}

void DozezRecordLayer::initView() {
  initBox(ListDialogSize, framing::fitScale(ListDialogSize, win::scaleFitV2));
  initTitle("获奖记录");
  framing::cross(container, [this] {
    playClick();
    removeFromParent();
  });
  initContent();
  initKey();
}

void DozezRecordLayer::initContent() {
  // The dialog keeps its own list, so the row count and the indices handed to tableCellAtIndex
  // stay in step while it is open, even if the model's list changes.
  records_ = app->dozezModel->getDozezRecords();
  add(container, nineSlice("bg/bg_gray_round.png", WellSize)).anchor(anchors::Bottom).at(WellBottom);
  if (records_.empty()) {
    add(container, label("您当前的获奖记录为空，去点亮一下吧！", 26)).at(WellBottom + Vec2{0, WellSize.height / 2});
    return;
  }
  // The list's corner falls at x 395 - 365 = 30 and y 16 + 10 = 26, which leaves a margin of 10
  // inside the well on every side.
  auto* table = add(container, make<engine::TableView>(this, ListSize))
                    .at(WellBottom.x - ListSize.width / 2, WellBottom.y + (WellSize.height - ListSize.height) / 2)
                    .get();
  table->setDelegate(this);
  table->reloadData();
}

Size DozezRecordLayer::cellSizeForTable(engine::TableView*) { return CellSize; }

engine::TableViewCell* DozezRecordLayer::tableCellAtIndex(engine::TableView* table, int index) {
  const QVBENKORECORD& record = records_[static_cast<size_t>(index)];
  // A recycled cell still shows another record, so updateView has to overwrite every text that
  // varies by record. A new cell is built only when none can be reused.
  if (auto* cell = table->dequeueCell<DozezRecordCell>()) {
    cell->updateView(record);
    return cell;
  }
  return DozezRecordCell::create(record);
}

void DozezHelpDialog::initView() {
  initBox(ListDialogSize, framing::fitScale(ListDialogSize, win::scaleFitV2));
  initTitle("游戏说明");
  framing::cross(container, [this] {
    playClick();
    removeFromParent();
  });
  initKey();
  initCustom();
}

void DozezHelpDialog::initCustom() {
  const Size view{750, 420};
  // Under the title's line.
  scroll_ =
      add(container, make<engine::ScrollView>(view, engine::ScrollView::Direction::Vertical, group(view))).at(20, 20);
  scroll_->setOffset({0, 0});
  // The holder starts at the top middle of the view, and the picture hangs down from it by its top
  // edge. Its height is not known yet, so onTouchBegan moves the holder once it can be measured.
  holder_ = add(scroll_->container(), group()).at(375, 420);
  // A downloaded picture holds a pixel a unit; it is shown as wide as the view, in proportion.
  ImageLoader::getInstance()->loadImage(holder_, app->dozezModel->getHelpUrl(), anchors::Top, "", "", view);
}

// Gives the scaled height of the tallest child, or 0 while the holder is empty.
float DozezHelpDialog::getViewHeight() const {
  float height = 0;
  for (const Node* child : holder_->children()) height = std::max(height, child->height() * child->scaleY());
  return height;
}

bool DozezHelpDialog::onTouchBegan(const Touch& touch) {
  // A height_ of 0 means not measured yet, so each touch tries again until the picture has a
  // height; after that the layout is left alone. A picture 1000 high moves the holder to y 1000,
  // the top of a 750 by 1000 content. This runs before the base handler so that the touch meets
  // the corrected layout.
  if (height_ == 0) {
    height_ = getViewHeight();
    if (height_ > 0) {
      holder_->setPosition({375, height_});
      scroll_->setContentSize({750, height_});
      scroll_->setOffset(scroll_->minOffset());
    }
  }
  return BaseDialog::onTouchBegan(touch);
}
