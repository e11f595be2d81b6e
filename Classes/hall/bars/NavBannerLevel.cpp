/*
 * Lays out the level page's banner and turns its buttons into events for the rest of the hall.
 * updateTitle sets the room type, on which the title picture, the rules and the play-type picker
 * then depend. Two marks beside the title show whether the picker is open: a tap on the title
 * swaps them, and EVT_UPDATE_TRIANGLE swaps them back. The listeners live from onEnter to onExit.
 */
#include "hall/bars/NavBannerLevel.h"

#include <map>

#include "app/Application.h"
#include "config/DisplayText.h"
#include "config/PlayTypes.h"
#include "hall/HallKit.h"
#include "hall/bars/NavBannerHome.h"
#include "hall/bars/NavBannerPanel.h"
#include "models/session/RemoteModel.h"
#include "models/user/UserModel.h"
#include "ui/amounts/CurrencyPanel.h"
#include "ui/user/MemberNameplateNode.h"
#include "ui/user/Nickname.h"
#include "ui/widgets/LabelButton.h"
#include "util/MusicUtil.h"

namespace {

// Neither text may be null, as both are tested by reading their first character.
struct Title {
  const char* picture;
  const char* clickPath;  // Empty for none.
};

// Keyed by room type. Type 0 shows no picture and type 4 reports no click; a type that is not
// listed has neither.
const std::map<int, Title> Titles = {
    {0, {"", "大厅-场次选择-单机场-点击"}},
    {1, {"roomtype/roomtype_kdfs.png", "大厅-场次选择-开点发四-点击"}},
    {2, {"roomtype/roomtype_dwesy.png", "大厅-场次选择-大王二杀一-点击"}},
    {3, {"roomtype/roomtype_jdpg.png", "大厅-场次选择-经典普够-点击"}},
    {4, {"roomtype/roomtype_wstk.png", ""}},
    {5, {"roomtype/roomtype_qdpg.png", "大厅-场次选择-青岛普够-点击"}},
    {6, {"roomtype/roomtype_lfpgj.png", "大厅-场次选择-六副牌够级-点击"}},
    {98, {"roomtype/roomtype_mobilefee.png", "大厅-场次选择-比赛场-点击"}},
    {99, {"roomtype/roomtype_private.png", "大厅-场次选择-私人场-点击"}},
};

}  // namespace

bool NavBannerLevel::init() {
  if (!addBannerBackground(this)) return false;
  const float sx = win::scaleX;
  const float f = win::scaleFit;
  const float W = win::width();
  const float H = win::height();

  const Size backdrop = pictureSize("bg/bg_title_bg.png");
  // Placed by its centre, so half the scaled height is added to bring the lower edge to 119 units
  // below the top. At scale 1 and a height of 100 the centre is at H - 69.
  Sprite* title = add(this, sprite("bg/bg_title_bg.png")).scale(f).at(W / 2, H - 119 * f + backdrop.height * f / 2);
  // A holder of its own lets updateTitle clear the picture without touching the backdrop. As a
  // child of the scaled backdrop it is placed in unscaled units.
  titleHolder_ = add(title, group()).at(backdrop.width / 2 - 20, backdrop.height / 2);
  const Vec2 mark{W / 2 + (backdrop.width / 2 - 80) * f, H - 119 * f + backdrop.height * f / 2 - 5 * f};
  // Both marks share one spot and exactly one is visible; the down mark stands for the closed
  // picker.
  upMark_ = add(this, sprite("icon/icon_triangle_up.png")).scale(f).at(mark).hidden();
  downMark_ = add(this, sprite("icon/icon_triangle_down.png")).scale(f).at(mark);

  const Size rules = pictureSize("button/btn_guide.png");
  rulesButton_ = place(LabelButton::createClickedGrayButton("button/btn_guide.png", [this] { onRules(); }))
                     .scale(f)
                     .at(W - 15 * sx - rules.width * f / 2, H - 53 * f);
  MenuItem* back =
      place(LabelButton::createButtonBack([this] { onBack(); })).scale(f).anchor(0, 0.5f).at(14 * f, H - 53 * f);
  // Measured from the back button, which therefore has to be placed first. Its x is its left edge:
  // at scale 1 and a width of 60 the divider stands at 14 + 60 + 10 = 84. The beans and the
  // nickname follow from the divider.
  const Vec2 divider{back->x() + back->width() * f + 10 * sx, back->y()};
  add(this, nineSlice("bg/bg_div_line.png", {4, 52})).scale(f).at(divider);
  add(this, menuAtOrigin({back, rulesButton_}));

  add(this, CurrencyPanel::create(
                "bg/bg_qdou_green.png", CurrencyPanel::TYPE_BEAN, 220, true, [this] { onBeans(); }, -10, true, true,
                true))
      .scale(f)
      .anchor(anchors::Left)
      .at(divider.x + 5 * sx, H - 70 * f);

  nickname_ = add(this, Nickname::create("未登录", Nickname::Plain, 26, colors::White, true))
                  .scale(f)
                  .anchor(anchors::Left)
                  .at(divider.x + 5 * sx + 15 * f, H - 30 * f);
  nameplate_ = add(this, MemberNameplateNode::create()).scale(f).anchor(anchors::Left);

  const Size hotZone{backdrop.width, backdrop.height};
  // Two empty groups of the backdrop's size serve as the button's pictures, so the title can be
  // tapped without anything drawn over it.
  MenuItem* titleButton = place(menuItem(group(hotZone), group(hotZone), [this] { onTitle(); }))
                              .scale(f)
                              .at(W / 2, H - 119 * win::scaleY + backdrop.height * f / 2);
  add(this, menuAtOrigin({titleButton}));
  panel_ = add(this, NavBannerPanel::create()).anchor(0, 0).at(0, 0);

  // When offline, the nickname keeps its starting text until NTF_MY_INFO_UPDATE comes.
  if (app->remoteModel->isOnline()) onUpdateUserInfo();
  return true;
}

void NavBannerLevel::onEnter() {
  Node::onEnter();
  // Added on every entry and removed in onExit, so a banner that is shown again does not hear an
  // event twice.
  addEventListener("NTF_MY_INFO_UPDATE", [this] { onUpdateUserInfo(); });
  addEventListener("EVT_UPDATE_TRIANGLE", [this] {
    downMark_->setVisible(true);
    upMark_->setVisible(false);
  });
}

void NavBannerLevel::onExit() {
  removeAllEventListeners();
  Node::onExit();
}

void NavBannerLevel::updateTitle(int roomType) {
  titleHolder_->removeAllChildren();
  // Kept even for a type without a title, because onRules and onTitle send it on.
  roomType_ = roomType;
  const auto title = Titles.find(roomType);
  if (title != Titles.end() && *title->second.picture) add(titleHolder_, sprite(title->second.picture));
}

void NavBannerLevel::setVisNavBannerPanel(bool showPanel) {
  // init leaves both the panel and the rules button visible, so the page has to call this to
  // choose one.
  if (panel_) panel_->setVisible(showPanel);
  rulesButton_->setVisible(!showPanel);
}

void NavBannerLevel::onUpdateUserInfo() { showMyNickname(nickname_, nameplate_, 5 * win::scaleX); }

void NavBannerLevel::onBack() {
  util::MusicUtil::PlayEffectMusic("music/sfx_back.mp3");
  reportClick("大厅-场次选择-返回大厅-点击");
  dispatchEvent("NTF_SHOW_THEME");
}

void NavBannerLevel::onRules() {
  playClick();
  reportClick("大厅-场次选择-玩法说明-点击");
  dispatchEvent("NTF_SHOW_INSTRUCTION", config::getPlayType(roomType_));
}

void NavBannerLevel::onBeans() {
  playClick();
  // Reported before the online test, so a tap made offline is counted too. Offline the feedback
  // dialog opens instead of the shop.
  reportClick("大厅-场次选择-游戏豆购买-点击");
  if (!app->remoteModel->isOnline()) return dispatchEvent("NTF_SHOW_FEEDBACK_DIALOG", 0);
  dispatchEvent("NTF_SHOW_SHOP", 0);
}

void NavBannerLevel::onTitle() {
  playClick();
  const auto title = Titles.find(roomType_);
  if (title != Titles.end() && *title->second.clickPath) reportClick(title->second.clickPath);
  // The marks change before the event goes out, so a listener that answers at once with
  // EVT_UPDATE_TRIANGLE has the last word.
  downMark_->setVisible(false);
  upMark_->setVisible(true);
  dispatchEvent("NTF_ROOM_SELECT_LAYER", roomType_);
}
