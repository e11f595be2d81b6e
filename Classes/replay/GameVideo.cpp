/*
 * Builds the table of a replayed hand by overriding the init hooks of Game and filling the layers
 * they own. The room's terms and the question of whose replay it is come from GameVideoModel, so
 * the current playback must be set there before the scene is created. Playing itself runs on
 * events: onEnter registers its listeners and then sends EVT_PROCESS_START, SHOW_GAME_RESULT
 * brings the settlement and SHOW_START clears it again. Leaving is asked for with EVT_PROCESS_END,
 * and onExit has the replay data reset.
 */
#include "replay/GameVideo.h"

#include "app/Application.h"
#include "config/PlayTypes.h"
#include "game/rules/values/ResultRankVO.h"
#include "game/rules/values/ResultVO.h"
#include "models/table/GameModel.h"
#include "models/table/GameVideoModel.h"
#include "replay/CopyReportInfoLayer.h"
#include "replay/VideoOptionLayer.h"
#include "replay/VideoResult.h"
#include "table/chat/ChatShowLayer.h"
#include "table/effects/ExpressionAnimation.h"
#include "table/tribute/TributePanel.h"
#include "util/MusicUtil.h"
#include "util/TouchCollectorLayer.h"

namespace {

constexpr int PrivyRoomType = 99;
constexpr int PracticePrivyType = 2;
constexpr int DuelPrivyType = 3;
// A group score of a hand in which the team took the top three places.
constexpr int Top3GroupScore = 12;

// Returned by value, so a caller can keep the room after the playback record it came from is gone.
QVVIDEOROOMINFO room() { return app->gameVideoModel->getCurPlayBack().roominfo; }

// The room's terms, as the felt shows them.
std::string roomText() {
  // The record is held in a local copy because the room below is a reference into it.
  const QVPLAYBACKCONFIG record = app->gameVideoModel->getCurPlayBack();
  const QVVIDEOROOMINFO& room = record.roominfo;
  std::string text = str_format("底分: %d", room.basepoint);
  // Later lines override earlier ones: practice and duel replace the base score, and tribute then
  // wraps whatever text stands. With a base score of 100 in the third hand of a tribute series the
  // felt reads "进贡-第3局  底分: 100".
  if (room.roomtype == PrivyRoomType && room.privytype == PracticePrivyType) text = "不计分和豆";
  if (room.roomtype == PrivyRoomType && room.privytype == DuelPrivyType) text = str_format("第%d局", record.currcnt);
  if (room.tribute) text = str_format("进贡-第%d局  %s", record.currcnt, text.c_str());
  return text;
}

}  // namespace

Scene* GameVideo::createScene() {
  // Both flags are set before the table is built, so that whatever reads them during its
  // construction already finds a replay. Should the build fail, the caller still gets a scene,
  // only an empty one.
  app->gameModel->setOnlineGame(false);
  app->gameVideoModel->setVideoGame(true);
  Scene* scene = make<Scene>();
  if (GameVideo* table = build<GameVideo>()) scene->addChild(table);
  return scene;
}

void GameVideo::initLayers() {
  // The layers are passed by address to be filled in here, so this call has to come before
  // anything is added to one of them.
  addLayers({&layerBackground, &layerRole, &layerCard, &layerRoleBar, &layerChat, &layerClock, &layerCardFlight,
             &layerOption_, &layerTip, &layerMenu, &layerAnimation, &layerTribute, &layerResult, &layerExpressions_,
             &layerMutex, &layerDialog, &layerTop});
  add(layerOption_, VideoOptionLayer::create());
  add(this, TouchCollectorLayer::create());
}

void GameVideo::initBackground() {
  Game::initBackground();
  const float fit = win::scaleFit;
  const QVVIDEOROOMINFO shown = room();
  NineSlice* plate = initThemePlate();
  // The picture takes the height of the theme plate, or the middle of the window where the theme
  // has no plate.
  const float labelY = plate ? plate->y() : win::height() / 2;
  const bool duel = shown.roomtype == PrivyRoomType && shown.privytype == DuelPrivyType;
  const std::string theme = config::getThemeBgFile(shown.roomtype, shown.playtype);
  // The duel picture replaces a theme picture but does not stand in for a missing one: with an
  // empty theme name there is no picture at all, and the bare plate is hidden below.
  Sprite* picture = theme.empty() ? nullptr : sprite(duel ? "theme/txt_theme_duel.png" : theme);
  if (picture) {
    add(layerBackground, picture).at(win::width() / 2, labelY).scale(fit);
  } else if (plate) {
    plate->setVisible(false);
  }
  initRoomText();
}

// The room's terms between two flourishes.
void GameVideo::initRoomText() {
  const float fit = win::scaleFit;
  Label* text = add(layerBackground, label(roomText(), 26))
                    .at(win::width() / 2, 375 * win::scaleY)
                    .textColor(colors::Black)
                    .opacity(76)
                    .scale(fit);
  // Half the text as drawn plus 50 scaled units: a text 200 wide at scale 1 puts the flourishes
  // 150 to either side of its centre. The width is multiplied by the scale because width() does
  // not include it.
  const float reach = text->width() * fit / 2 + 50 * fit;
  for (const int side : {-1, 1}) {
    // Both flourishes are anchored at the right edge. Turning the right one by 180 degrees makes
    // that same edge face the text, so the two mirror each other.
    add(layerBackground, sprite("theme/bg_theme_tip.png"))
        .anchor(anchors::Right)
        .rotation(side > 0 ? 180 : 0)
        .at(text->x() + side * reach, text->y())
        .scale(fit);
  }
}

void GameVideo::initTribute() { add(layerTribute, TributeLayer::create()).hidden(); }

void GameVideo::initChat() { add(layerChat, ChatShowLayer::create()); }

void GameVideo::initMenu() {
  initMenuCopyPlayBack();
  initExpresstion();
}

// Only one's own replay may be reported.
void GameVideo::initMenuCopyPlayBack() {
  // The pressed state is the same picture tinted grey.
  MenuItem* copy = menuItem(sprite("txt/txt_copy_report_info.png"),
                            place(sprite("txt/txt_copy_report_info.png")).color({166, 166, 166}), [this] {
                              playClick();
                              add(layerDialog, CopyReportInfoLayer::create());
                            });
  add(layerMenu, menuAtOrigin({copy}));
  place(copy)
      .anchor(anchors::Right)
      .at(win::width() - 20 * win::scaleX, win::height() - 70 * win::scaleY)
      .scale(win::scaleFit)
      .visible(!app->gameVideoModel->isOherVideo());
}

void GameVideo::initExpresstion() { add(layerExpressions_, ExpressionAnimation::create()).anchor(0, 0).at(0, 0); }

void GameVideo::onEnter() {
  Game::onEnter();
  // Both listeners stand before EVT_PROCESS_START goes out, so anything the replay sends in answer
  // to it finds them.
  addEventListener("SHOW_START", [this] { layerResult->removeAllChildren(); });
  addEventListener<ResultVO>("SHOW_GAME_RESULT", [this](const ResultVO& result) { onShowGameResult(result); });
  // The seats are filled before the first frame is drawn, so that none shows empty.
  dispatchEvent("EVT_PROCESS_START");
}

// Listeners go first, so the reset notice and the base class's own exit cannot call back into a
// table that is leaving.
void GameVideo::onExit() {
  removeAllEventListeners();
  dispatchEvent("NTF_RESET_VIDEO_DATA");
  Game::onExit();
}

// Only asks for the end of the replay; the scene is not taken down here.
void GameVideo::onExitGame() {
  util::MusicUtil::PlayEffectMusic("music/sfx_back.mp3");
  dispatchEvent("EVT_PROCESS_END");
}

// A damaged result of other than six lines never comes here.
void GameVideo::onShowGameResult(const ResultVO& result) {
  // Clearing first keeps a single settlement on the table when the result is shown again.
  layerResult->removeAllChildren();
  const ResultVO::Ranks& ranks = result.getResultRanks();
  // The first rank's group decides the sound: negative is a loss, 12 the top three, anything else
  // a win. An empty list counts as 0 and so plays the ordinary win.
  const int group = ranks.empty() ? 0 : ranks.front()->getScoreGroup();
  util::MusicUtil::PlayEffectMusic(group < 0                 ? "music/sfx_lose.mp3"
                                   : group == Top3GroupScore ? "music/sfx_win_top3.mp3"
                                                             : "music/sfx_win.mp3");
  add(layerResult, VideoResult::create(const_cast<ResultVO*>(&result), room()));
}
