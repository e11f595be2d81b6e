/*
 * Holds two dialogs that show settled terms and offer a single button to create a table from them.
 * The first reads the recorded request when it opens, displays it as a room card and sends that
 * same request on, by the event that fits its mode. The second displays the duel configuration and
 * sends only a fixed code, so none of the displayed terms travel with it. Neither lets the player
 * change a setting.
 */
#include "privy/PrivyCreateLastDialog.h"

#include "app/Application.h"
#include "config/DisplayText.h"
#include "config/PlayTypes.h"
#include "models/session/LocalStorageModel.h"
#include "models/table/PrivyModel.h"
#include "models/user/UserModel.h"
#include "privy/PrivyRoomCard.h"

void PrivyCreateLastDialog::initView() {
  // Kept as a member because the create event later carries a pointer to it.
  last_ = app->localStorageModel->getRecordPrivyInfo();
  initBox(privy_card::PanelSize, wideScale());
  // addCard() gives back the left edge that the line about watching is aligned to.
  const float left = privy_card::addCard(container, {.owner = app->userModel->getMyUserInfo().nick,
                                                     .kind = last_.privytype,
                                                     .playType = last_.playtype,
                                                     .tribute = last_.jg,
                                                     .games = app->localStorageModel->getRoundTotal(),
                                                     .base = last_.cost.btmoney,
                                                     .scoring = PrivyModel::getScoreModel(last_.scoringmodel),
                                                     .options = PrivyModel::getLastOptionsDesc()});
  const std::string watch =
      last_.watchnum < 1 ? "本房间不允许观战游戏" : str_format("本房间可供%d人进入观战", last_.watchnum);
  add(container, label(watch, 26)).anchor(anchors::Left).at(left, 150).textColor(palette::Figure);
  // A type other than the card mode is treated as beans.
  const int kind = last_.privytype == kCardPrivyType ? Cards : Beans;
  addButtons({{"创建", LabelButtonStyle::Green, [this, kind] { onMenuCall(kind); }}});
  initMenu();
  initKey();
}

// Exactly as stored: the server judges the beans and the cards.
void PrivyCreateLastDialog::onMenuCall(int kind) {
  playClick();
  // Sent before the dialog is removed: the pointer leads into this object, which the removal may
  // destroy.
  dispatchEvent(kind == Cards ? "EVT_PRIVY_CARD_CREATE" : "EVT_PRIVY_MONEY_CREATE", &last_);
  removeFromParent();
}

void PrivyCreateLastDialog::onClose(MenuItem*) {
  playClick();
  removeFromParent();
}

void DuelCreateDialog::initView() {
  const Size size{705, 480};
  const QVDUELCONFIG duel = app->privyModel->getDuelConfig();
  initBox(size, wideScale());
  initTitle("生死局");
  add(container, label(str_format("%s豆准入，联邦互相明牌", config::getCalculateMoney(duel.minmoney).c_str()), 36))
      .at(size.width / 2, size.height - 130)
      .textColor(palette::Mint);
  add(container, nineSlice("icon/set/line.png", {545, 8})).at(size.width / 2, size.height - 160);
  // Two optional pieces shape the line: "不" appears when there is no tribute, "连打" when there is
  // more than one game. Tribute with 3 games ends in "进贡连打3局", no tribute with 1 game in "不进贡1局".
  const std::string terms = str_format("%s玩法，%s进贡%s%d局", config::getPlayName(duel.playtype).c_str(),
                                       duel.jg ? "" : "不", duel.duelgame > 1 ? "连打" : "", duel.duelgame);
  // The lines step down by their own height, so that the limit under them stays clear.
  Label* first = add(container, label(terms, 30)).anchor(anchors::Top).at(size.width / 2, 300);
  add(container, label("胜方分别赢取对家所有豆", 30)).anchor(anchors::Top).at(size.width / 2, 300 - first->height());
  add(container,
      label(str_format("（上限%s豆）", config::getCalculateMoney(static_cast<uint64_t>(duel.deductlimit)).c_str()), 26))
      .at(size.width / 2, 300 - 2 * first->height() - 20);
  add(container, label(str_format("房费：%d", duel.cost), 24)).at(size.width / 2, 144);
  LabelButton* create = LabelButton::create(LabelButtonStyle::Green, "创建房间", 287, [] {
    playClick();
    dispatchEvent("EVT_PRIVY_DUEL", CreateDuel);
  });
  add(container, menuAtOrigin({create}));
  framing::cross(container, [this] { onClose(nullptr); });
  place(create).anchor(anchors::Bottom).at(size.width / 2, 41);
  initKey();
}
