/*
 * Lays out the rooms of one type as rows in a vertical list and turns touches into room entries.
 * Each row carries its room id as its tag and is kept in rows_, where the touch code finds it
 * again. The scroll view sees a touch first; if it takes it, the row under the finger is
 * remembered and lights up after a short wait. An earlier drag forgets the row and scrolls, while
 * lifting the finger on the same row sends its id with EVT_COMMON_ENTER.
 */
#include "hall/rooms/RoomSelectLayer.h"

#include "app/Application.h"
#include "config/PlayTypes.h"
#include "hall/HallKit.h"
#include "models/table/RoomModel.h"

namespace {

constexpr float RowWidth = 870;
constexpr float RowHeight = 124;
constexpr float ListWidth = 880;
constexpr float ListHeight = 580;
constexpr float PressSeconds = 0.05f;  // A finger that rests this long on a row presses it.
constexpr int RowZ = 4;
constexpr int Unlimited = -1;
constexpr int WanOfBeans = 10000;

constexpr const char* PressCheck = "press";

}  // namespace

bool RoomSelectLayer::init() {
  initRoomView();
  listenToKeys({.released = [this](engine::KeyEvent& key) {
    if (key.key != engine::Key::Back || !backKeyUnused_ || !isShown()) return;
    // Cleared before the event goes out, so that a second press of the key sends nothing.
    backKeyUnused_ = false;
    key.stop();
    dispatchEvent("NTF_SHOW_THEME");
  }});
  return true;
}

void RoomSelectLayer::initRoomView() {
  const std::vector<PKROOM> rooms = app->roomModel->getListRoomInfo(roomType_);
  const auto n = static_cast<float>(rooms.size());
  const float spacing = rooms.size() == 2 ? 50 : 10;
  const float f = win::scaleFit;
  // Rows hang from their top edge, the first room highest. With three rooms and f at 1 the tops
  // lie at 402, 268 and 134 in a content 412 high, which leaves 10 above, between and below them.
  for (size_t j = 0; j < rooms.size(); ++j) {
    Node* row = add(container(), combineRoomView(rooms[j]))
                    .scale(f)
                    .anchor(anchors::TopLeft)
                    .tag(rooms[j].roomid)
                    .at(10 * win::scaleX, (n - static_cast<float>(j)) * (spacing + RowHeight) * f);
    rows_.emplace_back(row);
  }
  setSize({ListWidth * win::scaleX, ListHeight * f});
  setDirection(Direction::Vertical);
  setContentSize({ListWidth * win::scaleX, (n + 1) * spacing * f + n * RowHeight * f});
  setOffset(minOffset());
  if (rooms.size() == 2) setBounces(false);
}

Node* RoomSelectLayer::combineRoomView(const PKROOM& room) const {
  // The finished row is scaled by scaleFit, so widths multiplied by this ratio come out scaled by
  // scaleX.
  const float a = win::scaleX / win::scaleFit;
  const float w = RowWidth * a;
  const float h = RowHeight;
  const std::string picture = "bg/bg_room.png";
  NineSlice* row = place(nineSlice(picture, {w, h}, {pictureSize(picture).width / 2, 0, 1, h})).cascading();
  // Without the picture, an empty group of the same size keeps the row's place and still takes
  // taps.
  if (!row) return group({w, h});

  const bool twoLines = !room.second_name.empty();
  add(row, label(room.roomname, 32)).outline(colors::White).at(130 * a, h / 2 + (twoLines ? 20 : 0)).z(RowZ);
  if (twoLines) add(row, label(room.second_name, 28)).color(palette::Mint).at(130 * a, h / 2 - 20).z(RowZ);

  const float rangeY = room.score_min > 0 ? h / 2 + 20 : h / 2;
  add(row, sprite("icon/icon_bean_small.png")).scale(0.6f).anchor(anchors::Left).at(350 * a - 100, rangeY).z(RowZ);
  add(row, label(getQdouText(room.money_min, room.money_max), 28))
      .color(palette::Figure)
      .anchor(anchors::Left)
      .at(350 * a - 50, rangeY)
      .z(RowZ);
  if (room.score_min > 0) {
    add(row, sprite("icon/icon_score.png")).scale(0.6f).anchor(anchors::Left).at(350 * a - 100, h / 2 - 20).z(RowZ);
    add(row, label(str_format("%d", room.score_min), 28)).anchor(anchors::Left).at(350 * a - 50, h / 2 - 20).z(RowZ);
  }

  if (room.floattype) {
    add(row, sprite("txt/txt_float.png")).at(w - 330 * a, h / 2).z(RowZ);
  } else {
    add(row, atlasLabel(str_format("%d", room.base_point), "num/num_yellow_sign.png", {29, 40}))
        .anchor(anchors::Center)
        .scale(0.8f)
        .at(w - 330 * a, h / 2)
        .z(RowZ);
  }

  Sprite* people =
      add(row, sprite("icon/icon_people_num.png")).anchor(anchors::Left).at(w - 150 * a - 70, h / 2).z(RowZ);
  const float countX = people ? people->x() + people->width() + 5 * win::scaleFit : w - 150 * a;
  add(row, label(str_format("%d", room.pcnt), 28)).anchor(anchors::Left).at(countX, h / 2).z(RowZ);

  add(row, sprite("icon/icon_uncheat.png")).at(39, h - 43).visible(room.cheatlevel != 1).z(RowZ);
  add(row, sprite("bg/bg_jingong.png")).anchor(anchors::Top).at(w - 50, h).visible(room.tribute).z(RowZ);
  return row;
}

// The unit is left to the caller: 9999 gives "9999", 20000 gives "2" and 15000 gives "1.5".
std::string RoomSelectLayer::tansferNumToString(int64_t amount) {
  if (amount <= 9999) return str_format("%lld", static_cast<long long>(amount));
  if (amount % WanOfBeans == 0) return str_format("%lld", static_cast<long long>(amount / WanOfBeans));
  return str_format("%.1f", static_cast<float>(amount) / WanOfBeans);
}

// 20000 and 50000 give "2万~5万"; 500 with Unlimited gives "500以上". Once the least is above 9999,
// the most is taken to be so too and gets its 万 without a check.
std::string RoomSelectLayer::getQdouText(int64_t least, int64_t most) {
  const std::string from = tansferNumToString(least);
  if (most == Unlimited) return from + (least > 9999 ? "万以上" : "以上");
  if (least > 9999) return from + "万~" + tansferNumToString(most) + "万";
  return from + "~" + tansferNumToString(most) + (most >= WanOfBeans ? "万" : "");
}

void RoomSelectLayer::selectRoomHandle(int roomId) {
  const PKROOM room = app->roomModel->getRoomInfo(roomId);
  reportClick(str_format("大厅-%s-%d-点击", config::getPlayName(room.playtype).c_str(), room.base_point));
  dispatchEvent("EVT_COMMON_ENTER", roomId);
}

// The bounds of the rows are in the container's space, so the touch is converted first and the
// answer holds at any scroll offset. The gap between two rows gives null.
Node* RoomSelectLayer::rowAt(Vec2 location) const {
  const Vec2 local = container()->toLocal(location);
  for (const RefPtr<Node>& row : rows_) {
    if (row->bounds().contains(local)) return row;
  }
  return nullptr;
}

bool RoomSelectLayer::onTouchBegan(const Touch& touch) {
  highlighted_ = false;
  const bool taken = ScrollView::onTouchBegan(touch);
  if (!taken) return false;
  pressedRow_ = rowAt(touch.location);
  if (pressedRow_) {
    scheduleOnce(PressCheck, PressSeconds, [this] {
      if (!pressedRow_) return;
      setPressedLook(pressedRow_, true);
      highlighted_ = true;
    });
  }
  return true;
}

void RoomSelectLayer::onTouchMoved(const Touch& touch) {
  // Once a row is lit, the list stays still under the finger; a drag that starts on a row must
  // begin before that to scroll.
  if (highlighted_) return;
  ScrollView::onTouchMoved(touch);
  if (isTouchMoved()) {
    unschedule(PressCheck);
    pressedRow_ = nullptr;
  }
}

void RoomSelectLayer::onTouchEnded(const Touch& touch) {
  if (pressedRow_) {
    unschedule(PressCheck);
    // A quick tap may end before the row lights up and still counts. The row is held here because
    // releaseRow clears pressedRow_, and sliding off it before lifting enters nothing.
    const RefPtr<Node> row = pressedRow_;
    releaseRow();
    if (row->bounds().contains(container()->toLocal(touch.location))) {
      playClick();
      selectRoomHandle(row->tag());
    }
  }
  ScrollView::onTouchEnded(touch);
}

void RoomSelectLayer::onTouchCancelled(const Touch& touch) {
  ScrollView::onTouchCancelled(touch);
  unschedule(PressCheck);
  releaseRow();
}

void RoomSelectLayer::releaseRow() {
  setPressedLook(pressedRow_, false);
  pressedRow_ = nullptr;
  highlighted_ = false;
}
