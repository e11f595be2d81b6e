/*
 * Works out a duel's outcome and one player's money from the round result, then draws them as a
 * dialog with up to three buttons. initView settles the result first, because the title, the
 * comment, the sound and the choice of buttons all depend on it. The dialog stays hidden until its
 * timer fires. Closing it or opening the settlement sheet sends an event and hides the dialog, but
 * does not remove it.
 */
#include "table/settlement/ResultDigestLayer.h"

#include <cstdlib>

#include "app/Application.h"
#include "app/Screens.h"
#include "config/DisplayText.h"
#include "config/Profile.h"
#include "config/TableTexts.h"
#include "models/table/GameModel.h"
#include "models/user/UserModel.h"
#include "models/user/ViewerModel.h"
#include "table/settlement/ResultShareLayer.h"
#include "util/MusicUtil.h"

namespace {

constexpr Size DialogSize{608, 404};
constexpr float ShowSeconds = 2;
constexpr int Spectating = 1;

}  // namespace

bool ResultDigestLayer::init() {
  if (!BaseDialog::init()) return false;
  setVisible(false);
  scheduleOnce("show", ShowSeconds, [this] { setVisible(true); });
  return true;
}

void ResultDigestLayer::onExit() {
  // The timer's callback holds this layer, so it must not outlive the layer's time on the stage.
  unscheduleAll();
  BaseDialog::onExit();
}

void ResultDigestLayer::initView() {
  const RoundResult round = app->gameModel->getCurRoundResult();
  const auto& teams = round.teams;
  int result = Draw;
  // Seen from the first team's side: 3 to 1 is Win, 1 to 3 is Lose. Equal scores, or any number of
  // teams but two, stay Draw.
  if (teams.size() == 2 && teams[0].score != teams[1].score) result = teams[0].score > teams[1].score ? Win : Lose;
  util::MusicUtil::PlayEffectMusic(result == Lose ? "music/sfx_lose.mp3" : "music/sfx_win.mp3");

  const RESULTALLITEM* shown = nullptr;
  if (app->viewerModel->getMyViewStatus() == Spectating) {
    // A spectator has no entry of his own, so the first member of the first team stands in.
    if (!teams.empty() && !teams.front().members.empty()) shown = &teams.front().members.front();
  } else {
    const uint64_t me = app->userModel->getMyUserId();
    for (const RESULTTEAM& team : teams) {
      for (const RESULTALLITEM& member : team.members) {
        if (member.userId == me) shown = &member;
      }
    }
  }
  // Kept in a member because the share button needs it long after initView; 0 when no entry
  // matched.
  money_ = shown ? shown->money : 0;
  // The amount is formatted without its sign, which is put in front here: -500 becomes "-" and the
  // text for 500, while 0 gets "+".
  const std::string money =
      (money_ < 0 ? "-" : "+") + config::getCalculateMoney(static_cast<uint64_t>(std::llabs(money_)));

  dialogSize = DialogSize;
  containerScale = wideScale();
  initContainer();
  initBg();
  initTitle("");
  initMenu(result);
  initContent(result, money);
  initKey();
}

void ResultDigestLayer::initBg() {
  Sprite* probe = sprite("bg/bg_gradient_outline.png");
  const float width = probe ? probe->size().width : DialogSize.width;
  const float height = probe ? probe->size().height : 332;
  // Just a band three high across the picture's middle stretches, so its outlined ends keep their
  // shape. A picture 332 high gives a band from 164.5 to 167.5.
  add(container, nineSlice("bg/bg_gradient_outline.png", {width, 332}, {0, height / 2 - 1.5f, width, 3}))
      .anchor(anchors::Bottom)
      .at(DialogSize.width / 2, 0);
}

void ResultDigestLayer::initContent(int result, const std::string& money) {
  // Indexed by Result, so the order must stay win, lose, draw.
  const char* titles[] = {"txt/txt_rlt_win.png", "txt/txt_rlt_lose.png", "txt/txt_rlt_deuce.png"};
  add(container, sprite(titles[result])).anchor(anchors::TopLeft).at(127, 511);
  Label* text = place(label(money, 50)).anchor(anchors::Left).textColor(palette::Figure);
  // Icon and amount are centred as one block, with 75 kept for the icon: a text 125 wide puts the
  // icon at 304 - 100 = 204 and the text at 279.
  const float left = DialogSize.width / 2 - (text->size().width + 75) / 2;
  const float middle = DialogSize.height / 2;
  add(container, sprite("icon/icon_bean_small.png")).anchor(anchors::Left).at(left, middle);
  add(container, text).at(left + 75, middle);
  add(container, label(config::getResultText(result), 36)).at(DialogSize.width / 2, 101).textColor(palette::Figure);
}

void ResultDigestLayer::initMenu(int result) {
  Menu* menu = add(container, menuAtOrigin()).z(2).get();
  menu->setVisible(app->viewerModel->getMyViewStatus() != Spectating);
  MenuItem* showOff =
      add(menu, LabelButton::create(LabelButtonStyle::Blue, "炫耀战绩", 224,
                                    [this] {
                                      playClick();
                                      showOnScene(ResultShareLayer::createDuel(money_), 100);
                                      screens::showScreenshotShare({0, 2, 4}, "", "NTF_CLOSE_RLT_SHARE", true);
                                    }))
          .anchor(anchors::Left)
          .at(0, 0);
  MenuItem* again = add(menu, LabelButton::create(LabelButtonStyle::Green, "再来一局", 224,
                                                  [this](MenuItem* sender) { onClose(sender); }))
                        .anchor(anchors::Right)
                        .at(DialogSize.width, 0);
  // Showing off is offered for a win with sharing enabled; otherwise the remaining button moves
  // from the right edge to the middle.
  if (result != Win || !profile::isShareEnabled()) {
    showOff->setVisible(false);
    place(again).anchor(anchors::Bottom).at(DialogSize.width / 2, 0);
  }
  // Called once for each state of the button, since the two states need separate nodes.
  auto look = [](bool pressed) {
    Sprite* button = sprite("button/btn_green.png");
    if (!button) return button;
    add(button, label("结算单", 26)).centered().textColor(palette::Figure);
    if (pressed) place(button).cascading().color(palette::Pressed);
    return button;
  };
  add(menu, menuItem(look(false), look(true),
                     [this] {
                       playClick();
                       dispatchEvent("NTF_UPDATE_RESULT_ALL", ValueMap{{"lastgame", true}, {"counttime", 0}});
                       setVisible(false);
                     }))
      .at(40, 331);
}

void ResultDigestLayer::onClose(MenuItem* sender) {
  // Without a sender the close did not come from a tap, so no click is played.
  if (sender) playClick();
  dispatchEvent("SHOW_RESULT_MENU");
  setVisible(false);
}
