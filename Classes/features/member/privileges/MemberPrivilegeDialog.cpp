/*
 * Lays out a picker of member levels over a paged list of privilege lines, and refreshes the lines
 * when another level is picked. Building runs in a fixed order: level buttons, card texts for
 * level 1, list cells, then the player's own level. After that a choice of level takes one path:
 * the cards are refilled from the member model, and each cell is updated from the card at its own
 * index. A configuration that arrives late adds the buttons and then takes the same path. A tap on
 * the gift bag cell leaves as an event that carries the level last written to that cell.
 */
#include "features/member/privileges/MemberPrivilegeDialog.h"

#include <algorithm>
#include <array>

#include "app/Application.h"
#include "hall/HallKit.h"
#include "models/user/MemberModel.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/widgets/LabelButton.h"
#include "util/EffectUtil.h"

using enum LabelButtonStyle;

namespace {

constexpr Size PanelSize{960, 640};
// The frame holds its title above the panel's content, which keeps to the lower PanelSize.
constexpr Size FrameSize{960, 710};
// Holds one page of two rows by three columns: three cells of 295 take 885 of the width, two of
// 150 take 300 of the height.
constexpr Size PageSize{910, 325};
constexpr Color LevelGreen{20, 188, 155};
constexpr int MembersPageOfShop = 2;
// A touch that strays further than this on either axis is a drag: a shift of 12 cancels the tap,
// one of exactly 10 does not.
constexpr float DragLimit = 10;
constexpr int RestingOpacity = 88;
constexpr int PressedOpacity = 144;

// The backgrounds of a level button at rest and when chosen. Level 1 has a pair of its own; levels
// 2 to 9 share the other.
struct LevelButton {
  const char* normal;
  const char* selected;
};

// The dialog shows at most nine levels.
constexpr std::array<LevelButton, 9> LevelButtons{{
    {"member/btn_level_normal1.png", "member/btn_level_selected1.png"},
    {"member/btn_level_normal2.png", "member/btn_level_selected2.png"},
    {"member/btn_level_normal2.png", "member/btn_level_selected2.png"},
    {"member/btn_level_normal2.png", "member/btn_level_selected2.png"},
    {"member/btn_level_normal2.png", "member/btn_level_selected2.png"},
    {"member/btn_level_normal2.png", "member/btn_level_selected2.png"},
    {"member/btn_level_normal2.png", "member/btn_level_selected2.png"},
    {"member/btn_level_normal2.png", "member/btn_level_selected2.png"},
    {"member/btn_level_normal2.png", "member/btn_level_selected2.png"},
}};

// Gives 0 while no level is configured, so callers check for that before they clamp or index with
// it. Twelve configured levels give 9, the length of the picture table.
int shownLevels() { return std::min(app->memberModel->getMaxConfigShowLevel(), static_cast<int>(LevelButtons.size())); }

// The number in " +3".
int numberIn(const std::string& text) {
  // Parsing starts at the first digit or minus sign: in " +3" that is index 2, which gives 3. A
  // text with neither gives 0.
  const size_t digits = text.find_first_of("-0123456789");
  return digits == std::string::npos ? 0 : std::atoi(text.c_str() + digits);
}

}  // namespace

// A line.

LevelPrivilegeItem* LevelPrivilegeItem::create(const std::string& iconPath) {
  auto* item = make<LevelPrivilegeItem>();
  return item->init(iconPath) ? item : nullptr;
}

bool LevelPrivilegeItem::init(const std::string& iconPath) {
  setSize(CellSize);
  background_ = add(this, nineSlice("bg/bg_black.png", CellSize)).anchor(anchors::BottomLeft).opacity(RestingOpacity);
  add(this, sprite(iconPath)).scale(0.75f).at(70, 95);
  title_ = add(this, label("", 26)).anchor(anchors::Left).at(127.5f, 100);
  describe_ = add(this, label("", 20)).anchor(anchors::Left).at(10, 30).color(palette::Mint);
  prize_ = add(this, label("", 24)).anchor(anchors::Left).color(palette::Figure);
  unit_ = add(this, label("", 20)).anchor(anchors::Left).color(palette::Mint);
  return true;
}

void LevelPrivilegeItem::onEnter() {
  PageScrollViewCell::onEnter();
  touches_ = listenToTouches({
      .began =
          [this](const Touch& touch) {
            // While one touch is a drag, no other is taken up; moved_ is cleared when that drag
            // ends.
            if (moved_) return false;
            touchStart_ = touch.location;
            pressed_ = background_->contains(touch.location);
            background_->setOpacity(pressed_ ? PressedOpacity : RestingOpacity);
            return true;
          },
      .moved =
          [this](const Touch& touch) {
            const Vec2 shift = touch.location - touchStart_;
            // Past the limit the touch stays a drag even if the finger comes back, because
            // pressed_ is set again only by a new touch.
            if (std::abs(shift.x) > DragLimit || std::abs(shift.y) > DragLimit) {
              moved_ = true;
              pressed_ = false;
            }
          },
      .ended =
          [this](const Touch&) {
            background_->setOpacity(RestingOpacity);
            // Cells of the other types light up under a touch too, but only the gift bag acts on
            // it.
            if (pressed_ && itemType_ == GiftBagItem) {
              playClick();
              dispatchEvent("SHOW_GIFT_BAG_DIALOG", giftBagLevel_);
            }
            pressed_ = moved_ = false;
          },
  });
}

void LevelPrivilegeItem::onExit() {
  if (touches_) touches_->remove();
  // Cleared so that a cell which enters the scene again starts with a fresh listener and the old
  // one is not removed twice.
  touches_ = nullptr;
  removeAllEventListeners();
  PageScrollViewCell::onExit();
}

// Must come before setDisplayInfo, which picks the unit by itemType_. Call it once per cell, as
// each call for a gift bag adds another ribbon.
void LevelPrivilegeItem::setPrivilegeItemView(int itemType) {
  itemType_ = itemType;
  if (itemType == GiftBagItem) addGiftBagView();
}

// A ribbon across the corner.
void LevelPrivilegeItem::addGiftBagView() {
  Sprite* ribbon = add(this, sprite("member/icon_gift_bag.png")).at(35, 115);
  if (!ribbon) return;
  add(ribbon, label("会员礼包", 26))
      .centered()
      .rotation(-45)
      .scale(0.8f)
      .color(palette::Figure)
      .outline(palette::Figure);
}

// The place is worked out from the present bounds of the node before it and does not follow later
// changes. When a text changes, everything to its right has to be placed again, from left to
// right.
void LevelPrivilegeItem::followOn(Node* node, const Node* after, float gap) {
  if (!node || !after) return;
  place(node).anchor(anchors::Left).at(after->bounds().right() + gap, after->y());
}

// Types without a unit return after the description, so their figure labels stay empty. The others
// go on to setPrivilegeInfo, which places figure and unit.
void LevelPrivilegeItem::setDisplayInfo(const std::string& describe, const std::string& timesText,
                                        const std::string& prizeText) {
  setDescribeContent(describe);
  const char* unit = nullptr;
  switch (itemType_) {
    case PurchaseItem:
    case SignInItem:
    case ReliefItem: unit = "豆"; break;
    case RoomFeeItem: unit = "折"; break;
    case PauseItem: unit = "次"; break;
    case ReplayItem: unit = "局"; break;
    default: return;
  }
  setPrivilegeInfo(timesText, prizeText, unit);
}

void LevelPrivilegeItem::setPrivilegeInfo(const std::string& timesText, const std::string& prizeText,
                                          const std::string& unit) {
  unit_->setText(unit);
  prize_->setText(prizeText);
  // With no times text the line is a single row: description, figure, unit.
  if (timesText.empty()) {
    followOn(prize_, describe_);
    followOn(unit_, prize_);
    return;
  }
  // The relief line: so many more times, and so much more each time.
  describe_->setY(40);
  // times_ and timesUnit_ exist from here on, and only in a cell whose first times text was not
  // empty. A second call with such a text would add another set of labels.
  times_ = add(this, label(timesText, 24)).color(palette::Figure);
  followOn(times_, describe_);
  timesUnit_ = add(this, label("次", 20)).color(palette::Mint);
  followOn(timesUnit_, times_);
  // Starts the second row at height 40 - 25 = 15, under the description that was just raised to
  // 40.
  Label* each =
      add(this, label("每次", 20)).anchor(anchors::Left).at(describe_->x(), describe_->y() - 25).color(palette::Mint);
  followOn(prize_, each);
  followOn(unit_, prize_);
}

// The unit hides with an empty figure, so that no lone unit is left behind the description.
// Otherwise it moves to the new right edge of the figure.
void LevelPrivilegeItem::setPrizeContent(const std::string& text) {
  prize_->setText(text);
  followOn(unit_, prize_);
  unit_->setVisible(!text.empty());
}

void LevelPrivilegeItem::setTimesContent(const std::string& text) {
  if (text.empty() || !times_) return;
  // " +0" hides the count and its unit, " +3" shows both.
  const bool shown = numberIn(text) >= 1;
  times_->setVisible(shown);
  timesUnit_->setVisible(shown);
  if (!shown) return;
  times_->setText(text);
  followOn(timesUnit_, times_);
}

// The dialog.

bool MemberPrivilegeDialog::init() {
  if (!ModalLayer::init()) return false;
  initView();
  listenToBackKey([this] { onClose(); });
  return true;
}

void MemberPrivilegeDialog::onEnter() {
  ModalLayer::onEnter();
  addEventListener("EVT_GET_MEMBER_CONFIG_FINISH", [this] { onMemberConfigFinish(); });
  addEventListener("CLOSE_MEMBER_PRIVILEGE_DIALOG", [this] { removeFromParent(); });
  if (!app->memberModel->getMemberInfoAvailable()) {
    // Asked for from the scheduler and not from within onEnter. The listener for the answer is
    // already registered above, so even an immediate answer is heard.
    scheduleOnce("config", 0, [] { dispatchEvent("EVT_GET_MEMBER_CONFIG"); });
  }
  enterSceneAnimation();
}

void MemberPrivilegeDialog::onExit() {
  removeAllEventListeners();
  unscheduleAll();
  ModalLayer::onExit();
}

void MemberPrivilegeDialog::initView() {
  panel_ = add(this, group(FrameSize))
               .anchor(anchors::Center)
               .at(win::center())
               .scale(framing::fitScale(FrameSize, win::scaleFit));
  framing::panel(panel_);
  framing::title(panel_, "会员特权");
  add(panel_, label("选择会员等级查看对应特权", 26))
      .anchor(anchors::Left)
      .at(50, PanelSize.height - 135)
      .color(palette::Figure);
  initLevelButtons();
  initData();
  initPrivilegeItem();

  framing::cross(panel_, [this] { onClose(); });
  LabelButton* buy = LabelButton::create(Green, "购买会员", 300, [this] { onShopBuy(); });
  if (buy) add(panel_, buy).at(PanelSize.width / 2, 20 + buy->height() / 2);
}

// Once, for the levels configured so far.
void MemberPrivilegeDialog::initLevelButtons() {
  const int n = shownLevels();
  // Without levels the vectors stay empty, which is what lets a later call build the buttons.
  if (n == 0 || !selectedBackgrounds_.empty()) return;
  // Seven buttons grow by 20 and stand edge to edge. Eight grow by 10 and overlap by 6, a step of
  // the natural width plus 4. Other counts keep the natural width and step 6 less than it.
  const float widen = n == 7 ? 20 : n == 8 ? 10 : 0;
  const float overlap = n == 7 ? 0 : 6;
  std::vector<MenuItem*> items;
  float x = 50;
  for (int i = 0; i < n; ++i) {
    const LevelButton& look = LevelButtons[static_cast<size_t>(i)];
    const Size natural = pictureSize(look.normal);
    const Size size{natural.width + widen, natural.height};
    Node* face = stretchedAcross(look.normal, size);
    Node* selected = add(face, stretchedAcross(look.selected, size)).anchor(anchors::BottomLeft).hidden();
    const std::string text = str_format("%d级", i + 1);
    Label* coloured = add(face, label(text, 28)).centered().color(LevelGreen);
    Label* white = add(face, label(text, 28)).centered().hidden();
    MenuItem* item = menuItem(face, nullptr, [this, i] { onMenuCall(i); });
    place(item).tag(i).anchor(anchors::Left).at(x, PanelSize.height - 85);
    x += size.width - overlap;
    items.push_back(item);
    // The three vectors grow together: index i in each belongs to level i + 1, and select relies
    // on that.
    selectedBackgrounds_.emplace_back(selected);
    colouredLabels_.emplace_back(coloured);
    whiteLabels_.emplace_back(white);
  }
  // Over the list's shield, which keeps the touches outside the list.
  add(panel_, menuAtOrigin(items)).z(1);
}

void MemberPrivilegeDialog::initData() {
  cards_ = dialogPrivilegeCards();
  // Filled before the cells are made: the relief card's times text must not be empty when its cell
  // is built, or the cell never gets its times labels.
  setItemData(0);
}

void MemberPrivilegeDialog::initPrivilegeItem() {
  for (const QVPRIVILEGECARDINFO& card : cards_) {
    LevelPrivilegeItem* item = LevelPrivilegeItem::create(card.icon);
    item->setPrivilegeItemView(card.itemType);
    item->setTitleContent(card.title);
    item->setDisplayInfo(card.describe, card.timesText, card.prizeText);
    items_.emplace_back(item);
  }
  PageScrollView* view = PageScrollView::create(this, PageSize);
  view->setRowsAndColumns(2, 3);
  view->setPageIntervalWidth(40);
  view->setPageMarkPosHeight(-20);
  view->setScrollViewShieldLayer(PageSize, "");
  add(panel_, view).anchor(anchors::BottomLeft).at(25, 140);
  view->loadPageNode();

  const MemberModel& member = *app->memberModel;
  const int n = shownLevels();
  // A member of level 5 with nine buttons starts at index 4; one above the last button starts on
  // the last. The check on n keeps the clamp's upper bound from being -1.
  if (member.getIsMyMember() && n > 0) selected_ = std::clamp(std::min(member.getMyMemberLevel(), n) - 1, 0, n - 1);
  select(selected_, true);
  setPrivilegeItemInfo(selected_);
}

void MemberPrivilegeDialog::select(int levelIndex, bool selected) {
  // Before the buttons exist every index is out of range, so the call changes nothing and
  // selected_ can be set ahead of them.
  if (levelIndex < 0 || levelIndex >= std::ssize(selectedBackgrounds_)) return;
  const auto at = static_cast<size_t>(levelIndex);
  selectedBackgrounds_[at]->setVisible(selected);
  colouredLabels_[at]->setVisible(!selected);
  whiteLabels_[at]->setVisible(selected);
}

PageScrollViewCell* MemberPrivilegeDialog::pageCellAtIndex(PageScrollView*, int index) {
  return index >= 0 && index < std::ssize(items_) ? items_[static_cast<size_t>(index)].get() : nullptr;
}

int MemberPrivilegeDialog::numberOfCellsInPageScrollView(PageScrollView*) { return static_cast<int>(items_.size()); }

// Buttons and selected_ count from 0, the model's levels from 1.
void MemberPrivilegeDialog::setItemData(int levelIndex) { fillDialogCards(cards_, levelIndex + 1); }

void MemberPrivilegeDialog::setItemDisplay(int level) {
  // Cells were made from the cards in order, so one index serves both. The description is not
  // refreshed here; it keeps the text the cell was built with.
  for (size_t i = 0; i < items_.size() && i < cards_.size(); ++i) {
    LevelPrivilegeItem& item = *items_[i];
    item.setTitleContent(cards_[i].title);
    item.setPrizeContent(cards_[i].prizeText);
    item.setTimesContent(cards_[i].timesText);
    if (item.getItemType() == GiftBagItem) item.setGiftBagInfo(level);
  }
}

void MemberPrivilegeDialog::setPrivilegeItemInfo(int levelIndex) {
  setItemData(levelIndex);
  setItemDisplay(levelIndex + 1);
}

void MemberPrivilegeDialog::enterSceneAnimation() { EffectUtil::doDialogEntrance(this, Shade.a, panel_); }

void MemberPrivilegeDialog::onMenuCall(int tag) {
  playClick();
  if (tag < 0 || tag >= std::ssize(selectedBackgrounds_)) return;
  // The old button is switched off first, so that a tap on the one already chosen leaves it on.
  select(selected_, false);
  selected_ = tag;
  select(selected_, true);
  setPrivilegeItemInfo(tag);
}

void MemberPrivilegeDialog::onShopBuy() {
  playClick();
  dispatchEvent("NTF_SHOW_SHOP", MembersPageOfShop);
  removeFromParent();
}

void MemberPrivilegeDialog::onClose() {
  playClick();
  removeFromParent();
}

// A configuration that arrives after the dialog opened brings the level buttons, once.
void MemberPrivilegeDialog::onMemberConfigFinish() {
  // Tells buttons made just now from older ones: the player's level is preselected only with new
  // buttons, and a choice already made is kept.
  const bool hadButtons = !selectedBackgrounds_.empty();
  initLevelButtons();
  if (!hadButtons && !selectedBackgrounds_.empty()) {
    const MemberModel& member = *app->memberModel;
    const int n = shownLevels();
    // At least one button exists here, so n is 1 or more and the clamp's bounds are in order.
    selected_ = member.getIsMyMember() ? std::clamp(member.getMyMemberLevel(), 1, n) - 1 : 0;
    select(selected_, true);
  }
  // Runs in either case, since the new configuration may change the figures of the level on show.
  setPrivilegeItemInfo(selected_);
}
