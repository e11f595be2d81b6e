#include "table/online/GameOnline.h"

#include <algorithm>
#include <cstdlib>

#include "Engine/core/Log.h"
#include "app/Application.h"
#include "app/Screens.h"
#include "config/PlayTypes.h"
#include "config/TableTexts.h"
#include "game/GameConfig.h"
#include "models/games/GuessCardsModel.h"
#include "models/games/RozazeModel.h"
#include "models/session/LocalStorageModel.h"
#include "models/session/RemoteModel.h"
#include "models/table/GameModel.h"
#include "models/table/GameVideoModel.h"
#include "models/table/PrivyModel.h"
#include "models/table/RoomModel.h"
#include "models/user/MemberModel.h"
#include "models/user/UserModel.h"
#include "models/user/ViewerModel.h"
#include "records/Dialog.h"
#include "records/GameDialog.h"
#include "records/MenuOption.h"
#include "records/Privy.h"
#include "records/RoomType.h"
#include "table/TickDownButton.h"
#include "table/chat/ChatLayer.h"
#include "table/chat/ChatShowLayer.h"
#include "table/effects/AnimLayer.h"
#include "table/effects/ExpressionAnimation.h"
#include "table/online/automatch/AutoMatchLayer.h"
#include "table/online/menu/GameMenu.h"
#include "table/prompts/ClockLayer.h"
#include "table/prompts/PrepapeTip.h"
#include "table/seats/Role.h"
#include "table/tribute/TributePanel.h"
#include "ui/dialogs/notices/ForceLookDialog.h"
#include "ui/widgets/LabelButton.h"
#include "util/MusicUtil.h"
#include "util/TouchCollectorLayer.h"
#include "util/platform/PlatformFunction.h"

namespace {

constexpr int PrivateRoomType = 99;
constexpr float RoomTipSeconds = 5;
constexpr float RoomCostFadeSeconds = 5;
constexpr int ChangeTableWaitSeconds = 2;

// Read once a week before chatting.
const FORCELOOKTIP ChatRules{
    .title = "聊天提示",
    .lines = {"聊天仅供娱乐使用，凡通过常用语、表情、自编辑文", "字透露手牌信息、暗示队友出牌等行为，都属于违规",
              "作弊，一经发现或被举报，将永久被禁言或封号。"},
    .confirmCaption = "我知道了",
    .confirmEvent = "NTF_FORCE_LOOK_CHAT_RESULT"};

// clang-format off
// What only this table shows as a hand goes: the room's tip and the seat bar's battery and top-up buttons, which come
// with the first hand, and the chat's button pressed and the rules that its first opening in a week shows.
constexpr const char* PicturesOfAnOnlineHand[] = {
    "bg/bg_room_tip.png", "bg/bg_battery_frame.png", "bg/bg_battery_full.png", "button/btn_charge.png",
    "button/btn_chat_pressed.png", "bg/bg_shape_left.png", "bg/bg_shape_right.png", "icon/set/line.png",
    "icon/shop/1013.png",
};
// Those that are shown small too: the heads of the seats, drawn smaller here than at the offline table, the seat
// bar's coins, the buttons of the guessing and of the tasks, and the mark of the chat's new phrases.
constexpr const char* PicturesOfAnOnlineHandShownSmall[] = {
    "bg/head_default.png", "bg/bg_role_circle.png", "icon/icon_gold_small.png", "icon/icon_guess_card.png",
    "icon/icon_guess_card_process.png", "task/gameTaskBtn.png", "bg/bg_new.png",
};
// The seat bar's strip, which is stretched along the window.
constexpr const char* StretchedPicturesOfAnOnlineHand[] = {"bg/bg_9b9ea3.png"};
// The chat window and the guessing panel, which are shown larger than the table around them: their buttons and marks
// as the window shows them there, and their plates, which are stretched, whole.
constexpr const char* PicturesOfTheChatAndGuessing[] = {
    "button/btn_chat_fg.png", "button/btn_chat_bg.png", "button/btn_vip.png", "button/btn_clip_vip.png",
    "button/btn_vip_light.png", "icon/icon_horn_down.png", "bg/bg_people_num.png", "button/btn_tri_white_up.png",
    "button/btn_tri_white_down.png", "guesscards/btn_help.png", "guesscards/icon_guess_four.png",
    "guesscards/icon_guess_six.png", "icon/icon_change_guess.png", "icon/icon_put_into.png",
    "icon/icon_chip_small.png",
};
constexpr const char* StretchedPicturesOfTheChatAndGuessing[] = {
    "login/bg_edit.png", "button/btn_round_border_4.png", "bg/bg_exps.png", "bg/bg_exps_line_x.png",
    "bg/bg_exps_line_y.png", "bg/bg_chat.png", "bg/bg_useful_chat.png", "bg/bg_chat_select.png",
    "bg/bg_modify_userinfo.png", "bg/bg_scale9_green_guess.png", "bg/bg_guess_content.png",
    "bg/bg_scale9_select_chip.png",
};
// The sheets of the expressions that the seats throw at each other.
constexpr const char* SheetsOfTheThrownExpressions[] = {
    "intexp/thumb1.png", "intexp/bomb2.png", "intexp/slipper.png",
    "intexp/rose.png",   "intexp/chook.png", "intexp/knife.png",
};
// clang-format on

bool isPrivateTable() { return app->roomModel->getCurrentRoomInfo().roomtype == PrivateRoomType; }
bool isAutoMatchRoom() { return app->roomModel->getCurrentRoomInfo().matchtype == kAutoMatchType; }

}  // namespace

Scene* GameOnline::createScene(bool autoMatch) {
  app->rozazeModel->setHide(false);
  app->rozazeModel->setAutoRozaze(false);
  app->gameModel->setOnlineGame(true);
  app->gameVideoModel->setVideoGame(false);
  Scene* scene = make<Scene>();
  if (GameOnline* table = create(autoMatch)) scene->addChild(table);
  return scene;
}

GameOnline* GameOnline::create(bool autoMatch) {
  auto* table = make<GameOnline>();
  return table->init(autoMatch) ? table : nullptr;
}

bool GameOnline::init(bool autoMatch) {
  autoMatch_ = autoMatch;
  preload(PicturesOfAnOnlineHand, PicturesOfAnOnlineHandShownSmall);
  preload(StretchedPicturesOfAnOnlineHand, {}, engine::TextureCache::Detail::Whole);
  if (app->roomModel->getCurrentRoomInfo().tribute) preloadTributes();
  if (!Game::init()) return false;
  // Read after what a hand shows, which comes first: the chat window, its faces, shown small, and the guessing panel.
  const std::vector<std::string> faces = ChatLayer::openingFacePictures();
  std::vector<const char*> facePaths;
  for (const std::string& face : faces) facePaths.push_back(face.c_str());
  preload({}, facePaths);
  preload(PicturesOfTheChatAndGuessing, {}, engine::TextureCache::Detail::AsTheWindowShows,
          win::scaleFit * win::scaleExtra);
  preload(StretchedPicturesOfTheChatAndGuessing, {}, engine::TextureCache::Detail::Whole);
  preload(SheetsOfTheThrownExpressions, {}, engine::TextureCache::Detail::AsTheWindowShows, win::scaleFit);
  return true;
}

// Building

void GameOnline::initView() {
  Game::initView();
  initPrivy();
  initAutoMatch();
  initExpresstion();
  initPrepapeLayer();
  initHornPop();
  initAward();
  add(layerGuessCards_, screens::takeGuessCardsLayer());
  matchingLabel_ = add(layerTip, label("", 26)).at(win::width() / 2, 310 * win::scaleY).scale(win::scaleFit);
  antiCheatLabel_ = add(layerTip, label("", 26)).at(win::width() / 2, 205 * win::scaleY).scale(win::scaleFit);
  initRoomMoneyText();
  updateJoinGameState();
}

void GameOnline::initLayers() {
  addLayers({&layerBackground,   &layerRole,       &layerCard,        &layerRoleBar,  &layerChat,          &layerClock,
             &layerChatButton_,  &layerCardFlight, &layerTip,         &layerMenu,     &layerPrivyShare_,   &layerTasks_,
             &layerAnimation,    &layerPrepay_,    &layerGuessCards_, &layerTribute,  &layerAutoMatch_,    &layerResult,
             &layerMammon_,      &layerPrivy_,     &layerRoomTips_,   &layerPrepare_, &layerFloatingTips_, &layerHorn_,
             &layerExpressions_, &layerMutex,      &layerSideGames_,  &layerDialog,   &layerPrepayDialog_, &layerAward_,
             &layerTop});
  add(this, screens::takeRedBagLayer());
  add(this, TouchCollectorLayer::create());
}

void GameOnline::initBackground() {
  Game::initBackground();
  const float fit = win::scaleFit;
  const PKROOM room = app->roomModel->getCurrentRoomInfo();
  NineSlice* plate = initThemePlate();
  const float labelY = plate ? plate->y() : win::height() / 2;
  const bool duel = isPrivateTable() && app->privyModel->getPlayConfig().privytype == kDuelPrivyType;
  const std::string theme = duel ? "theme/txt_theme_duel.png" : config::getThemeBgFile(room.roomtype, room.playtype);
  if (!theme.empty()) {
    if (add(layerBackground, sprite(theme)).at(win::width() / 2, labelY).scale(fit) && plate) plate->setVisible(false);
  }
  initRoomText();
}

// The room's stakes under the theme, between two decorations.
void GameOnline::initRoomText() {
  const PKROOM room = app->roomModel->getCurrentRoomInfo();
  const char* prefix = room.tribute ? "进贡 " : "";
  std::string text;
  basePointText_.clear();
  // A private table says what its hands are played for: a base score, or neither score nor beans.
  const int kind = isPrivateTable() ? app->privyModel->getPlayConfig().privytype : kMoneyPrivyType;
  if (kind == kMoneyPrivyType) {
    text = str_format("%s底分: %d", prefix, room.base_point);
    basePointText_ = str_format("底分: %d", room.base_point);
  } else if (kind == kCardPrivyType) {
    text = str_format("%s不计分和豆", prefix);
    basePointText_ = "不计分和豆";
  }
  const float fit = win::scaleFit;
  Label* roomText = add(layerBackground, label(text, 26))
                        .at(win::width() / 2, game::GameConfig::StakesLineY * win::scaleY)
                        .textColor(colors::Black)
                        .opacity(76)
                        .scale(fit);
  roomText_ = roomText;
  const float halfWidth = roomText->width() * fit / 2;
  roomTextLeft_ = add(layerBackground, sprite("theme/bg_theme_tip.png"))
                      .anchor(anchors::Right)
                      .at(roomText->x() - halfWidth - 50 * fit, roomText->y())
                      .scale(fit);
  roomTextRight_ = add(layerBackground, sprite("theme/bg_theme_tip.png"))
                       .anchor(anchors::Right)
                       .rotation(180)
                       .at(roomText->x() + halfWidth + 50 * fit, roomText->y())
                       .scale(fit);
}

void GameOnline::initTribute() { add(layerTribute, TributeLayer::create()).hidden(); }

void GameOnline::initChat() { add(layerChat, ChatShowLayer::create()); }

// The chips of a deposit fly from the table to the welfare button.
void GameOnline::initAnimation() {
  add(layerAnimation, AnimLayer::create());
  add(layerMammon_, AnimMammon::create());
}

// Only a room that matches by itself covers the table until the match is made.
void GameOnline::initAutoMatch() {
  if (!isAutoMatchRoom()) return;
  add(layerAutoMatch_, AutoMatchLayer::create()).visible(autoMatch_);
}

void GameOnline::initExpresstion() { add(layerExpressions_, ExpressionAnimation::create()); }

void GameOnline::initMenu() {
  initMenuGame();
  initMenuChat();
  initMenuTask();
  initMenuChangeAndReady();
  initMenuPrivyHorn();
  initMenuGuessMenu();
  initMenuResult();
  initMenuPrepay();
}

void GameOnline::initMenuGame() {
  RefPtr<GameMenu> menu = add(layerMenu, GameMenu::create()).get();
  if (!menu) return;
  keepTopPlayBefore([menu] { return menu->cornerLeft(); });
  keepReadyMarksClearOf([menu] { return menu->leftCorner(); });
}

void GameOnline::initMenuChat() {
  if (chatButton_) chatButton_->parent()->removeFromParent();
  MenuItem* item = menuItem(sprite("button/btn_chat_normal.png"), sprite("button/btn_chat_pressed.png"),
                            [this] { onMenuCall(Chat); });
  add(layerChatButton_, menuAtOrigin({item}));
  chatButton_ = place(item)
                    .at(win::adaptX + win::sizeAdapt.width - 54 * win::scaleX, 100 * win::scaleY)
                    .scale(win::scaleFit)
                    .hidden();
}

void GameOnline::initMenuTask() { add(layerTasks_, screens::createGameTaskLayer()); }

// The change-table button waits a little for players who are not members; the ready button stands beside it.
void GameOnline::initMenuChangeAndReady() {
  if (changeAndReady_) changeAndReady_->removeFromParent();
  changeButton_ = nullptr;
  std::vector<MenuItem*> items;
  if (!isPrivateTable() && !isAutoMatchRoom()) {
    const int wait = app->memberModel->getMyMemberValid() ? 0 : ChangeTableWaitSeconds;
    changeButton_ = TickDownButton::create(
        "button/btn_change_table.png", [this] { onMenuCall(ChangeTable); }, wait);
    items.push_back(changeButton_);
  }
  readyButton_ = createMenuItem(isAutoMatchRoom() ? "button/btn_start_auto.png" : "button/btn_ready.png",
                                [this] { onMenuCall(Ready); });
  items.push_back(readyButton_);
  changeAndReady_ = add(layerMenu, menuAtOrigin({}));
  const float fit = win::scaleFit;
  const float step = (items.front()->width() + 60) * fit;
  const float first = win::width() / 2 - step * static_cast<float>(items.size() - 1) / 2;
  for (size_t i = 0; i < items.size(); ++i) {
    add(changeAndReady_, items[i])
        .anchor(anchors::Center)
        .at(first + step * static_cast<float>(i), 306 * win::scaleY)
        .scale(fit);
  }
  changeAndReady_->setVisible(false);
}

void GameOnline::initMenuResult() {
  const std::vector<std::string> texts{"查", "看", "成", "绩"};
  MenuItem* item = menuItem(createVerticalNormalSprite("button/btn_red.png", texts, 0),
                            place(createVerticalNormalSprite("button/btn_red.png", texts, 0)).color(palette::Pressed),
                            [this] { onMenuCall(Result); });
  add(layerMenu, menuAtOrigin({item}));
  resultButton_ = place(item)
                      .anchor(anchors::BottomRight)
                      .at(win::width() - 120 * win::scaleX - 2 * win::scaleFit - win::adaptX, 70 * win::scaleY)
                      .scale(win::scaleFit)
                      .hidden();
}

void GameOnline::initMenuGuessMenu() {
  const char* picture =
      app->guessCardsModel->isShowGuessedTip() ? "icon/icon_guess_card_process.png" : "icon/icon_guess_card.png";
  // Asked again at every hand's start, it is made again only when its picture changes.
  if (guessButton_ && guessPicture_ == picture) return;
  guessPicture_ = picture;
  const bool shown = guessButton_ && guessButton_->isVisible();
  if (guessButton_) guessButton_->parent()->removeFromParent();
  MenuItem* item = LabelButton::createClickedGrayButton(picture, [this] { onMenuCall(GuessCards); });
  add(layerMenu, menuAtOrigin({item}));
  // Like the task button beside it, it keeps inside the seat bar along the window's foot, clear of the hand's cards.
  constexpr float BarHeight = 40;
  constexpr float InsideBar = 4;
  const float scale = std::min(win::scaleFit, (BarHeight * win::scaleY - InsideBar) / std::max(item->height(), 1.f));
  guessButton_ =
      place(item)
          .at(win::width() - win::adaptX - 42 * win::scaleX - 143 * win::scaleFit, BarHeight / 2 * win::scaleY)
          .scale(scale)
          .visible(shown);
}

// Shown to a player at a table where guesses are offered.
void GameOnline::updateGuessMenu() {
  initMenuGuessMenu();
  guessButton_->setVisible(app->viewerModel->getMyViewStatus() != ViewerModel::Watching &&
                           app->guessCardsModel->isValid());
}

// The offer to leave before the hand is over, once the player's rank is known.
void GameOnline::initMenuPrepay() {
  if (prepayButton_) prepayButton_->parent()->removeFromParent();
  MenuItem* item =
      LabelButton::createClickedGrayButton("button/btn_prepay_leave.png", [this] { onMenuCall(PrepayLeave); });
  add(layerPrepay_, menuAtOrigin({item}));
  prepayButton_ = place(item).at(win::width() / 2, 190 * win::scaleY).scale(win::scaleFit).hidden();
}

// A private table's horn and share button, at the table once a hand is over.
void GameOnline::initMenuPrivyHorn() {
  if (!isPrivateTable()) return;
  if (privySharePanel_) privySharePanel_->removeFromParent();
  privySharePanel_ = add(layerPrivyShare_, screens::createPrivySharePanel())
                         .anchor({0, 0})
                         .at(win::adaptX + 100 * win::scaleX, 68 * win::scaleY)
                         .scale(win::scaleFit)
                         .hidden();
}

void GameOnline::initPrivy() {
  if (isPrivateTable()) add(layerPrivy_, screens::createPrivyLayer());
}

void GameOnline::initAward() { add(layerAward_, screens::createAwardLayer()); }

void GameOnline::initPrepapeLayer() { add(layerPrepare_, PrepapeTip::create()).at(win::center()); }

// The strip runs under the name of the player across the table, so that it covers nobody's head, and over the plays
// of the upper seats; between their readiness marks, which a window of 4:3 brings under its ends.
void GameOnline::initHornPop() {
  constexpr int StripId = 4;
  constexpr float Width = 620;
  constexpr float HalfHeight = 20;
  constexpr float Gap = 4;
  constexpr int AcrossSeat = 3;
  constexpr int UpperLeftSeat = 4;
  constexpr int UpperRightSeat = 2;
  constexpr float BelowHead = 134;
  const auto& seats = game::GameConfig::posRoles;
  const float fit = win::scaleFit;
  const float y = std::min({win::height() / 2 + 255 * win::scaleY, seats[AcrossSeat].y - BelowHead * win::scaleY,
                            seats[UpperRightSeat].y + (Role::sidePlayFoot() - Gap - HalfHeight) * fit});
  const float betweenMarks =
      (seats[UpperRightSeat].x - seats[UpperLeftSeat].x) / fit - 2 * (Role::readyMarkReach() + Gap);
  const int width = static_cast<int>(std::min(Width, betweenMarks));
  add(layerHorn_, screens::createHornStrip(win::width() / 2, y, StripId, {6, 2, 3}, true, width));
}

// The ready clock stands to the right of the ready button, on its line, counting down what it waits for.
void GameOnline::initClock() {
  ClockLayer* clocks = add(layerClock, ClockLayer::create()).anchor(0, 0).at(0, 0);
  clocks->setReadyPlace([this](Size clock) {
    constexpr float Gap = 4;
    const Rect button = readyButton_ ? readyButton_->worldBounds() : Rect{win::center(), {}};
    return Vec2(button.right() + Gap * win::scaleFit + clock.width / 2, button.center().y);
  });
}

// Entering and leaving

void GameOnline::onEnter() {
  Game::onEnter();
  dispatchEvent("EVT_SCREENSECURE_DISABLE");
  listen();
  updateJoinGameState();
  // The table of a room is joined before this scene comes in: "RLT_JOIN_GAME" is then already past.
  if (app->gameModel->isJoined()) chatButton_->setVisible(true);
  app->gameModel->setInGame(true);
  if (app->userModel->getLastDisplayedInfo().game < 0) {
    app->userModel->setLastDisplayedInfo(app->userModel->getMyDisplayedInfo());
  }
}

void GameOnline::onExit() {
  dispatchEvent("EVT_SCREENSECURE_DISABLE");
  app->gameModel->setInGame(false);
  app->privyModel->resetPrivyInfo();
  Game::onExit();
}

void GameOnline::listen() {
  listenToFlow();
  listenToResults();
  listenToOverlays();
  listenToPrivy();
  listenToDialogs();
}

// The ready button alone once the player is ready to change table only.
void GameOnline::showChangeAndReady(bool withReady) {
  changeAndReady_->setVisible(true);
  readyButton_->setVisible(withReady);
  if (changeButton_) changeButton_->setVisible(true);
}

void GameOnline::updateJoinGameState() {
  const GameModel* game = app->gameModel;
  antiCheatLabel_->setText(game->isJoined() && !game->isStarted() ? game->getAntiCheatTip() : "");
  matchingLabel_->setText(game->isJoined() ? "" : "正在努力配桌...");
}

// The plate is made once: each turn of the tips changes only its text.
void GameOnline::showRoomCfgTip() {
  unschedule(&GameOnline::showRoomCfgTip);
  const int count = config::getRoomTipNum();
  if (count > 0 && !roomTip_) {
    NineSlice* plate = add(layerRoomTips_, nineSlice("bg/bg_room_tip.png"))
                           .at(win::width() / 2, 310 * win::scaleY)
                           .scale(win::scaleFit);
    if (plate) {
      plate->setSize({650, plate->height()});
      roomTip_ = add(plate, label("", 26)).centered().textColor(palette::Mint);
    }
  }
  if (roomTip_) roomTip_->setText(config::getRoomTip(std::rand() % count));
  layerRoomTips_->setVisible(true);
  scheduleOnce(&GameOnline::showRoomCfgTip, RoomTipSeconds);
}

void GameOnline::hideRoomCfgTip() {
  unschedule(&GameOnline::showRoomCfgTip);
  layerRoomTips_->setVisible(false);
}

// Under the room's stakes, clear of the play type's plate above them. Made with the table, its glyphs ready, so that
// the frame that starts a hand only shows it.
void GameOnline::initRoomMoneyText() {
  constexpr float BelowStakes = 42;
  roomMoneyText_ = add(layerTip, label("", 26))
                       .at(win::width() / 2, roomText_->y() - BelowStakes * win::scaleFit)
                       .scale(win::scaleFit)
                       .hidden();
  if (setRoomMoneyText()) Label::preloadGlyphsOf(*roomMoneyText_);
}

// False in a room that charges nothing.
bool GameOnline::setRoomMoneyText() {
  const int cost = app->roomModel->getCurrentRoomInfo().cost;
  if (cost > 0) roomMoneyText_->setText(str_format("在本场次游戏，每局开始后收取%d豆房间费", cost));
  return cost > 0;
}

// It fades out as the hand begins.
void GameOnline::showRoomMoneyText() {
  roomMoneyText_->stopAllActions();
  if (!setRoomMoneyText()) return roomMoneyText_->setVisible(false);
  place(roomMoneyText_.get())
      .opacity(255)
      .visible(true)
      .run(act::sequence(act::fadeOut(RoomCostFadeSeconds), act::hide()));
}

// The buttons

void GameOnline::onMenuCall(int code) {
  switch (code) {
    case ChangeTable:
      playClick();
      PlatformFunction::reportClickEvent("对局-换桌-点击");
      changeAndReady_->setVisible(false);
      if (!isAutoMatchRoom()) return dispatchEvent("EVT_CHANGE_TABLE");
      dispatchEvent("CLEAR_MUTEX_TAB");
      dispatchEvent("SHOW_AUTO_MATCH");
      return dispatchEvent("EVT_AUTO_CHANGE_TABLE");
    case Ready:
      util::MusicUtil::PlayEffectMusic("music/sfx_ready.mp3");
      PlatformFunction::reportClickEvent("对局-准备-点击");
      layerResult->removeAllChildren();
      resultButton_->setVisible(false);
      changeAndReady_->setVisible(false);
      return dispatchEvent("EVT_GAME_READY");
    case Chat: {
      playClick();
      if (app->localStorageModel->isAfterOneWeek("ChatTickTime")) return forceLookTip(ChatRules);
      const bool chat = app->gameModel->isChatable() && app->remoteModel->getOnlineState() != RemoteModel::Watching;
      return dispatchEvent("SHOW_GAME_DIALOG", ValueMap{{"dialogid", GameDialog::Chat}, {"chat", chat ? 1 : 0}});
    }
    case Result:
      playClick();
      if (resultAnimation_) resultAnimation_->setVisible(false);
      resultButton_->setVisible(false);
      if (resultLayer_) resultLayer_->setVisible(true);
      return;
    case GuessCards:
      playClick();
      PlatformFunction::reportClickEvent("对局-猜手牌-点击");
      return dispatchEvent("EVT_GUESS_CARDS_CHECK", false);
    case PrepayLeave: playClick(); return dispatchEvent("EVT_PREPAY_LEAVE_CFG");
    default: return;
  }
}

void GameOnline::forceLookTip(const FORCELOOKTIP& notice) { add(layerDialog, ForceLookDialog::create(notice)); }

void GameOnline::onExitGame() {
  if (isPrivateTable()) {
    engine::log::info("GameOnline::onExitGame >>> kMenuExitPrivy");
    if (app->viewerModel->getMyViewStatus() == ViewerModel::Watching) return showWatchDialogByOrder(StopWatching);
    return dispatchEvent("EVT_MENUOPT_CLICK", static_cast<int>(kMenuExitPrivy));
  }
  engine::log::info("GameOnline::onExitGame >>> kMenuExitGame");
  dispatchEvent("EVT_MENUOPT_CLICK", static_cast<int>(kMenuExitGame));
}
