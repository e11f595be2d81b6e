/*
 * Builds the private-table page: buttons to create, join, repeat or read about a private game, and
 * a line with the number of players. Each button only sends an event, made by send, and the page
 * changes nothing itself. Tips all go to tipLayer_, whether they come from the tip_ the page was
 * opened with or from a later event.
 */
#include "hall/rooms/RoomPrivyLayer.h"

#include "app/Application.h"
#include "hall/HallKit.h"
#include "models/session/LocalStorageModel.h"
#include "models/table/RoomModel.h"
#include "records/HallStart.h"
#include "records/RoomType.h"
#include "ui/widgets/LabelButton.h"
#include "ui/widgets/ScrollNotice.h"
#include "ui/widgets/TipSprite.h"

namespace {

// These values travel as the payload of NTF_PRIVY_FINISH, so its receivers depend on the numbers.
enum PrivyStep { Create = 0, Join = 1, Guide = 2 };

MenuCallback send(const char* event, Value payload = {}) {
  // Event and payload are captured by value, as the callback runs long after init has returned.
  return [event, payload] {
    playClick();
    EventWrapper::dispatchEvent(event, payload);
  };
}

}  // namespace

bool RoomPrivyLayer::init() {
  if (!Scenario::init()) return false;
  add(barLayer, ScrollNotice::create());
  initView();
  // Made after initView, so that tips lie above the page, and before the first showErrorTip, which
  // needs it.
  tipLayer_ = add(this, make<Layer>());
  if (tip_ == HallTip::NoWatching) showErrorTip(TipSprite::Black, "游戏开始了，暂不支持旁观！");
  if (tip_ == HallTip::NotReady) showErrorTip(TipSprite::Black, "由于您长时间未准备游戏，被请出房间。");
  listenToKeys({.released = [this](engine::KeyEvent& key) {
    // The flag lets one Back release through and is cleared at once, so repeated presses while the
    // page is leaving send nothing more.
    if (key.key != engine::Key::Back || !backKeyUnused_ || !isShown()) return;
    backKeyUnused_ = false;
    key.stop();
    dispatchEvent("NTF_SHOW_THEME");
  }});
  return true;
}

void RoomPrivyLayer::initView() {
  const float sx = win::scaleX;
  const float sy = win::scaleY;
  const float f = win::scaleFit;
  const float W = win::width();
  const float H = win::height();

  MenuItem* create =
      place(LabelButton::createClickedGrayButton("button/btn_privy_create.png", send("NTF_PRIVY_FINISH", Create)))
          .scale(f)
          .anchor(anchors::Right)
          .at(W / 2 - 60 * sx, H - 350 * sy);
  MenuItem* join =
      place(LabelButton::createClickedGrayButton("button/btn_privy_join.png", send("NTF_PRIVY_FINISH", Join)))
          .scale(f)
          .anchor(anchors::Left)
          .at(W / 2 + 60 * sx, H - 350 * sy);
  MenuItem* last = place(LabelButton::createLabelButton("创建上次的房间>>", send("EVT_SHOW_PRIVY_LAST"),
                                                        palette::Figure, 26, false, false, 0, false))
                       .scale(f)
                       .anchor(anchors::Left)
                       .at(create->x() - create->width() * f + 5 * sx, H - 490 * sy)
                       .visible(app->localStorageModel->isHaveLastPrivy());
  const Size stripSize{650, 50};
  // Called twice below because the item takes two faces, and one node cannot serve as both.
  const auto strip = [&] { return place(nineSlice("bg/bg_black_gradient.png", stripSize)).opacity(165).get(); };
  MenuItem* guide = place(menuItem(strip(), strip(), send("NTF_PRIVY_FINISH", Guide))).scale(f).at(W / 2, H - 550 * sy);
  MenuItem* duel = place(LabelButton::createClickedGrayButton("button/btn_duel.png", send("EVT_PRIVY_DUEL", 0)))
                       .scale(f)
                       .at(60 * sx + W / 2 + 350 * f, 218 * sy);
  add(barLayer, menuAtOrigin({create, join, last, guide, duel}));

  Label* count = label(str_format("当前有%d人和朋友在私人场", app->roomModel->getTotalOnlineCount(kPrivyRoomType)), 26);
  Sprite* icon = sprite("button/btn_privy_guide.png");
  const float iconWidth = icon ? icon->width() : 0;
  // Half the width of text, a gap of 40 and picture together, so that the pair is centred on the
  // strip. At scale 1, a text of 380 and a picture of 200 give 310: the text runs from -310 to 70
  // about the middle, the picture from 110 to 310. A picture that fails to load counts as 0 wide.
  const float half = (40 * f + count->width() * f + iconWidth * f) / 2;
  add(barLayer, count).color(palette::Mint).scale(f).anchor(anchors::Left).at(W / 2 - half, H - 550 * sy);
  if (icon) add(barLayer, icon).scale(f).anchor(anchors::Right).at(W / 2 + half, H - 550 * sy);
}

void RoomPrivyLayer::onEnter() {
  Scenario::onEnter();
  addEventListener("SHOW_PRIVY_ROOM_TIP", [this](Event* event) { showErrorTip(TipSprite::Black, event->asString()); });
}

void RoomPrivyLayer::onExit() {
  unscheduleAll();
  removeAllEventListeners();
  Scenario::onExit();
}

void RoomPrivyLayer::showErrorTip(int look, const std::string& text) { showTipBadge(tipLayer_, look, text); }
