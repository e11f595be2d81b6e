/*
 * Builds two dialogs for private rooms: a page of fixed guide text, and a confirmation for
 * spending a horn on an advert of the current room. The guide measures its wrapped lines first and
 * scrolls only when they are too tall for the inner panel. The advert dialog reads the room from
 * the room and privy models, and on sending it checks the horn stock first and the two sending
 * conditions after it. Only when all three pass does the room go out through the horn service.
 */
#include "privy/PrivyGuide.h"

#include "Engine/widget/ScrollView.h"
#include "Net/Socket/Services/HornService.h"
#include "app/Application.h"
#include "config/PlayTypes.h"
#include "config/Props.h"
#include "models/shop/ShopModel.h"
#include "models/social/HornModel.h"
#include "models/table/PrivyModel.h"
#include "models/table/RoomModel.h"
#include "models/user/PropsDataModel.h"
#include "records/Privy.h"
#include "records/Shop.h"
#include "zudedIvizodez.pb.h"

namespace {

// Each entry becomes one wrapped label, and the layout works from measured heights, so entries can
// be added or lengthened without changing any position.
const char* const PRIVY_GUIDE[] = {
    "私人场分游戏豆模式与练习模式两种。",
    "【游戏豆模式】",
    "1、玩家拥有足够的游戏豆即可免费创建对应房间，创建后可邀请朋友同桌玩。",
    "2、私人场游戏房间费为同级别大厅场次的一半。",
    "3、私人场进贡规则须连玩5局，进入房间30分钟内不坐下准备将被请出房间。",
    "【练习模式】",
    "1、练习模式仅供练习使用，游戏不计积分、游戏豆和战绩，道具双倍积分卡和护身符不生效。",
    "2、结算单仅记录练习模式里的每轮合计成绩。",
    "3、创建的练习房间无人后将被系统收回。",
};

constexpr Size GuideSize{790, 595};
constexpr Size InnerSize{760, 470};
constexpr float LineGap = 10;
constexpr float TitleTop = 66;

constexpr int AdvertHorn = 18;
// The player horn type of an advert, by the privy type.
constexpr int AdvertKinds[] = {1, 5, 4};
// Goes into the BuyRequest that lackHorn sends along with the shop item.
constexpr int LackOfPropsOffer = 4;
// Used only in the toast's words; whether a horn may be sent is decided by isHornEnabled, so a
// change here does not alter the wait.
constexpr int HornWaitSeconds = 5;

}  // namespace

void PrivyGuide::initView() {
  initBox(GuideSize);
  NineSlice* inner =
      add(container, nineSlice("bg/bg_085e52.png", InnerSize)).at(GuideSize.width / 2, GuideSize.height / 2 - 32);
  // Over the inner panel, which stands in place of the title's line.
  framing::title(container, "创建说明", TitleTop, false);
  // The last line lowest, each earlier one above it.
  std::vector<Label*> lines;
  // Gaps count between lines only, so the first line adds none: nine lines of 40 units would need
  // 360 + 8 * 10 = 440, which fits the 470 of the inner panel.
  float height = 0;
  for (const char* text : PRIVY_GUIDE) {
    Label* line = label(text, 30);
    line->setWrapWidth(730);
    line->setAlign(Align::Left);
    height += line->height() + (lines.empty() ? 0 : LineGap);
    lines.push_back(line);
  }
  Node* holder = nullptr;
  if (height > InnerSize.height) {
    auto* scroll = add(inner, make<engine::ScrollView>(Size{770, 450})).at(0, 10).get();
    scroll->setContentSize({770, height});
    holder = scroll;
    scroll->scrollToStart();
  } else {
    // Anchored at its left middle on the panel's half height, so a text shorter than the panel
    // stands centred vertically.
    holder = add(inner, group()).anchor(anchors::Left).at(0, InnerSize.height / 2);
    holder->setSize({770, height});
  }
  // y is the lower edge of the next line, while each label is placed by its middle: a bottom line
  // of 40 units sits at 20 and the one above it starts at 50.
  float y = 0;
  for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
    add(holder, *line).anchor(0, 0.5f).at(30, y + (*line)->height() / 2);
    y += (*line)->height() + LineGap;
  }
  // The cast gives null for the plain group, so only a scrolled guide is moved.
  if (auto* scroll = dynamic_cast<engine::ScrollView*>(holder)) scroll->scrollToStart();
  initMenu();
  initKey();
}

// An unknown kind gives an empty text. The duel's words leave out the room number, which still
// travels in the message that onMenuSend builds.
std::string PrivyShoutDialog::advertText() {
  const PKROOM room = app->roomModel->getCurrentRoomInfo();
  const int id = app->privyModel->getPrivyId();
  const std::string play = config::getPlayName(room.playtype, room.tribute);
  switch (app->privyModel->getPlayConfig().privytype) {
    case kMoneyPrivyType: return str_format("私人房%d，底分%d，%s玩法", id, room.base_point, play.c_str());
    case kCardPrivyType: return str_format("私人房%d(练习模式)，%s玩%d局。", id, play.c_str(), room.totalgames);
    case kDuelPrivyType: return str_format("联邦相互明牌%d局决胜负，快来挑战！", room.totalgames);
    default: return "";
  }
}

void PrivyShoutDialog::initView() {
  const Size size{690, 470};
  initBox(size, wideScale());
  Label* title = initTitle("喇叭喊人");
  Label* cost = add(container, label("您将消耗1个喇叭，发送至喇叭聊天：", 30))
                    .at(size.width / 2, title->y() - 100)
                    .textColor(palette::Figure);
  Label* advert = add(container, label(advertText(), 30)).at(size.width / 2, cost->y() - 50);
  // A wrapped advert grows up and down from its middle, so it is set 30 units lower to keep its
  // upper line clear of the cost line.
  if (advert->width() > 610) place(advert).wrap(610).at(size.width / 2, cost->y() - 80);
  addButtons({{"发送", LabelButtonStyle::Green, [this] { onMenuSend(); }}});
  initMenu();
}

// A missing horn opens the purchase offer and closes this dialog, while the two toasts leave it
// open for another try.
void PrivyShoutDialog::onMenuSend() {
  playClick();
  if (app->propsDataModel->getPropDataFromPropId(prop::Horn).num < 1) {
    lackHorn();
    return removeFromParent();
  }
  if (!app->hornModel->isBroadable()) return toast("发送失败，请稍候再试！", 345 * win::scaleY, 3);
  if (!app->hornModel->isHornEnabled()) {
    return toast(str_format("喇叭使用过于频繁，%d秒后再发吧！", HornWaitSeconds), 345 * win::scaleY, 3);
  }
  const int kind = app->privyModel->getPlayConfig().privytype;
  // Keeps the index into AdvertKinds within 0 to 2; the table must follow the order of the privy
  // types.
  if (kind >= kMoneyPrivyType && kind <= kDuelPrivyType) {
    PrivyPK room;
    room.set_privy_tid(app->privyModel->getPrivyId());
    app->hornService->SendHorn(AdvertHorn, "", AdvertKinds[kind - kMoneyPrivyType], room.SerializeAsString());
  }
  removeFromParent();
}

// The event carries the address of a local, so a listener has to copy what it needs before the
// dispatch returns.
void PrivyShoutDialog::lackHorn() {
  const QVSHOPITEMINFO item = app->shopModel->getShopItemInfoByBuyPropId(prop::Horn);
  const BuyRequest offer{item, LackOfPropsOffer, ShopModel::getDefaultBuyType(item)};
  dispatchEvent("EVT_SHOW_BUY_DIALOG", &offer);
}
