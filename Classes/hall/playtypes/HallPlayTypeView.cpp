/*
 * Builds the scrolling grid of home tiles and routes their taps. updateData copies the configured
 * entries and writes a player count into each, then updateScrollView throws away the old tiles and
 * lays out new ones; the same path serves the first build and each NTF_UPDATE_HALL_GAME. A tap
 * carries only a theme id, which Themes turns into a room type and a report path. Ids with a room
 * type go through checkOutRoom, the rest through the switch in onMenuCall.
 */
#include "hall/playtypes/HallPlayTypeView.h"

#include <map>

#include "Engine/widget/ScrollView.h"
#include "app/Application.h"
#include "config/Profile.h"
#include "hall/HallKit.h"
#include "models/session/RemoteModel.h"
#include "models/table/RoomModel.h"
#include "offline/OfflineScene.h"
#include "records/PlayType.h"
#include "records/RoomType.h"
#include "ui/scroll/ScrollViewMenu.h"
#include "util/EffectUtil.h"
#include "util/Sums.h"

namespace {

// ScenarioTheme keeps its own 716 and 272 to centre quick start under this grid, so a change here
// has to be made there too.
constexpr float ViewWidth = 716;
constexpr float ViewHeight = 360;
constexpr float CarouselWidth = 272;
constexpr int TilesPerPage = 6;
constexpr int TilesPerRow = 3;

// Theme ids and room types are separate numberings: id 9 leads to type 6 and id 10 to type 5.
struct Theme {
  int roomType;  // 0 for the tiles that are no play type.
  const char* clickPath;
};

// By theme id.
const std::map<int, Theme> Themes = {
    {1, {2, "大厅-大王二杀一-点击"}},
    {2, {1, "大厅-开点发四-点击"}},
    {QVCOMMONTHEME::More, {0, "大厅-更多玩法-点击"}},
    {QVCOMMONTHEME::Match, {0, "大厅-比赛场-点击"}},
    {QVCOMMONTHEME::Privy, {0, "大厅-私人场-点击"}},
    {QVCOMMONTHEME::Offline, {0, "大厅-单机场-点击"}},
    {7, {3, "大厅-经典普够-点击"}},
    {8, {4, "大厅-我是头科-点击"}},
    {9, {6, "大厅-六副牌够级-点击"}},
    {10, {5, "大厅-青岛普够-点击"}},
};

// The room types whose players a tile of the competition or of the private tables counts.
const std::map<int, int> RoomKinds = {{QVCOMMONTHEME::Match, kMobileFeeRoomType},
                                      {QVCOMMONTHEME::Privy, kPrivyRoomType}};

// The gap at either side of the carousel and the grid.
float sideGap() { return (win::width() - (ViewWidth * win::scaleX + CarouselWidth * win::scaleFit)) / 3; }

}  // namespace

bool HallPlayTypeView::init() {
  updateData();
  initView();
  return true;
}

void HallPlayTypeView::onEnter() {
  Node::onEnter();
  // The listener lasts only while the view is on stage, since onExit removes it.
  addEventListener("NTF_UPDATE_HALL_GAME", [this] { updateScrollView(); });
  EffectUtil::doFadeInAndMoveAction(container_, 0.3f, 255, 0);
}

void HallPlayTypeView::onExit() {
  removeAllEventListeners();
  Node::onExit();
}

// The "more" tile adds up several play types, two ids are counted by a fixed room kind, and the
// others go through Themes. An unknown id, or one with room type 0, gives 0.
int HallPlayTypeView::getCurOnlineNum(int themeId) {
  if (themeId == QVCOMMONTHEME::More) {
    int sum = 0;
    for (const QVCOMMONTHEME& entry : config::getConfigHallAllMore()) {
      // Entries outside this range are no part of the sum.
      if (entry.playType >= PlayType::Classic && entry.playType <= PlayType::SixDecks) {
        sum = util::addSaturated(sum, app->roomModel->getTotalOnlineCount(entry.playType));
      }
    }
    return sum;
  }
  if (const auto kind = RoomKinds.find(themeId); kind != RoomKinds.end()) {
    return app->roomModel->getTotalOnlineCount(kind->second);
  }
  const auto theme = Themes.find(themeId);
  if (theme == Themes.end() || theme->second.roomType == 0) return 0;
  return app->roomModel->getTotalOnlineCount(theme->second.roomType);
}

void HallPlayTypeView::checkOutRoom(int roomType) {
  const std::vector<PKROOM> rooms = app->roomModel->getListRoomInfo(roomType);
  // An empty list is treated like a long one: the level page opens, and only a single room is
  // entered directly.
  if (rooms.size() == 1) return dispatchEvent("EVT_COMMON_ENTER", rooms.front().roomid);
  dispatchEvent("NTF_SHOW_LEVEL", roomType);
}

void HallPlayTypeView::updateData() {
  entries_ = config::getConfigHallAll();
  // Counts are stored in the entries, so getPlayTypeItem depends on this having run first.
  for (QVCOMMONTHEME& entry : entries_) entry.onlineCount = getCurOnlineNum(entry.id);
}

void HallPlayTypeView::initView() {
  const Size size{ViewWidth * win::scaleX, ViewHeight * win::scaleY};
  setSize(size);
  container_ = add(this, group(size)).anchor(anchors::Center).centered();
  // Wider than the grid by one side gap. As it is anchored at the left, the extra strip lies on
  // the right, where tiles can still be seen and dragged.
  scrollView_ = add(container_, make<engine::ScrollView>(Size{size.width + sideGap(), size.height},
                                                         engine::ScrollView::Direction::Horizontal))
                    .anchor(0, 0)
                    .at(0, 0);
  content_ = scrollView_->container();
  updateScrollView();
}

void HallPlayTypeView::updateScrollView() {
  updateData();
  // Only the tiles go; the scroll view and its container are kept across refreshes.
  content_->removeAllChildren();
  const float sx = win::scaleX;
  const float sy = win::scaleY;
  const float f = win::scaleFit;
  float rightEdge = 0;
  for (size_t i = 0; i < entries_.size(); ++i) {
    const QVCOMMONTHEME& entry = entries_[i];
    const int theme = entry.id;
    // The id is captured by value because the tap comes long after this loop, and the next
    // updateData replaces the entries.
    MenuItem* tile = darkeningButton([&] { return getPlayTypeItem(entry); }, [this, theme] { onMenuCall(theme); });
    // Slots 0 to 2 form the upper row and 3 to 5 the lower. Entry 4 lands in column 1 of the lower
    // row, at y 90 when all scales are 1; the upper row is at 270.
    const int slot = static_cast<int>(i) % TilesPerPage;
    const int column = slot % TilesPerRow;
    const float y = slot < TilesPerRow ? 60 * sy + 210 * f : 20 * sy + 70 * f;
    const float w = tile->width();
    float x = 0;
    // When three tiles nearly fill the width, they get a fixed spacing and may run past it;
    // otherwise the rest is split into four equal gaps. At scale 1, tiles 220 wide leave 56, so
    // the gap is 14 and x is 14, 248 and 482. Tiles 236 wide make 708, over the limit of 706, so x
    // is 5, 261 and 517.
    if (TilesPerRow * w * f >= ViewWidth * sx - 10 * f) {
      x = (20 * sx + w * f) * column + 5 * f;
    } else {
      const float gap = (ViewWidth * sx - TilesPerRow * w * f) / 4;
      x = gap + (gap + w * f) * column;
    }
    // The tag must be set before addSwitchButton, which compares it with the entry in the "more"
    // slot.
    place(tile).tag(theme).scale(f).anchor(anchors::Left).at(x, y);
    addSwitchButton(tile);
    Menu* menu = add(content_, ScrollViewMenu::create(scrollView_)).at(0, 0);
    menu->addChild(tile);
    rightEdge = std::max(rightEdge, x + w * f);
  }
  // Six tiles fit; the grid scrolls only when there are more.
  const Size content{std::max(scrollView_->width(), rightEdge + 15 * f), ViewHeight * sy};
  scrollView_->setContentSize(content);
  // Set after the content size, on which the limit depends. Each refresh therefore puts the scroll
  // position back.
  scrollView_->setOffset(scrollView_->maxOffset());
}

Node* HallPlayTypeView::getPlayTypeItem(const QVCOMMONTHEME& entry) const {
  const Size size = pictureSize(entry.icon);
  Node* item = add(nullptr, group(size)).cascading();
  add(item, sprite(entry.icon)).centered();
  NineSlice* bar = add(item, nineSlice("bg/bg_online_people.png", {140, 22}))
                       .anchor(anchors::Bottom)
                       .at(size.width / 2, 19)
                       .visible(entry.id != QVCOMMONTHEME::Offline);
  if (bar) {
    // A competition without players shows a centred "即将开赛", at x 70 of the 140 wide bar, and no
    // icon. From one player on, the icon stands at 27 and the number at 84.
    const bool comingSoon = entry.id == QVCOMMONTHEME::Match && entry.onlineCount < 1;
    add(bar, sprite("icon/icon_online_people.png")).at(27, bar->height() / 2).visible(!comingSoon);
    const std::string count = comingSoon ? "即将开赛" : str_format("%d", entry.onlineCount);
    add(bar, label(count, 22)).at(comingSoon ? bar->width() / 2 : 84, bar->height() / 2);
  }
  add(item, sprite(entry.title)).centered();
  return item;
}

void HallPlayTypeView::addSwitchButton(MenuItem* tile) {
  // The configured index counts from 1, so 6 means entries_[5] and 0 means no slot.
  const int moreSlot = config::getHallMoreIndex() - 1;
  if (moreSlot < 0 || moreSlot >= std::ssize(entries_)) return;
  const QVCOMMONTHEME& slotEntry = entries_[moreSlot];
  // The switch goes only on a tile that has taken the place of "more"; when "more" itself is
  // there, its own tap does the same.
  if (slotEntry.id == QVCOMMONTHEME::More || slotEntry.id != tile->tag()) return;

  const std::string picture = "button/btn_hall_switch.png";
  const Size switchSize = pictureSize(picture);
  // The face is larger than its picture to widen the touch area. A 40 by 40 picture gets an 80 by
  // 60 face and is centred at 40, 40: flush with the top, with 20 to spare at the left, right and
  // bottom.
  const Size size{switchSize.width * 2, switchSize.height * 1.5f};
  const auto face = [&] {
    Node* node = group(size);
    add(node, sprite(picture)).at(size.width / 2, size.height * 2 / 3);
    return node;
  };
  MenuItem* button = darkeningButton(face, [this](MenuItem*) { onMenuCall(QVCOMMONTHEME::More); });
  place(button).tag(QVCOMMONTHEME::More).at(tile->width() - size.width / 8, tile->height() - size.height / 3);
  add(tile, menuAtOrigin({button}));
}

void HallPlayTypeView::onMenuCall(int themeId) {
  playClick();
  const bool online = app->remoteModel->isOnline();
  // The offline game is the one tile let through here without a connection; its own case below
  // decides further.
  if (themeId != QVCOMMONTHEME::Offline && !online) return dispatchEvent("NTF_SHOW_FEEDBACK_DIALOG", 0);
  const auto theme = Themes.find(themeId);
  if (theme == Themes.end()) return;
  reportClick(theme->second.clickPath);
  // Must come before the switch, which handles only the ids whose room type is 0.
  if (theme->second.roomType != 0) return checkOutRoom(theme->second.roomType);
  switch (themeId) {
    case QVCOMMONTHEME::More: return dispatchEvent("NTF_SHOW_THEME", -2);
    case QVCOMMONTHEME::Match: return dispatchEvent("NTF_COMPETE_ENTER");
    case QVCOMMONTHEME::Privy: return dispatchEvent("NTF_SHOW_LEVEL", kPrivyRoomType);
    case QVCOMMONTHEME::Offline:
      // With no connection, this game also needs its profile setting; with one, the setting is not
      // asked.
      if (!online && !profile::isWeakNetworkEnabled()) return dispatchEvent("NTF_SHOW_FEEDBACK_DIALOG", 0);
      return engine::stage().replaceScene(OfflineScene::createScene());
  }
}
