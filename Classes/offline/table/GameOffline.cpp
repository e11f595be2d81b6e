/*
 * Builds the table of the offline game and ties it to its referee through events. The init methods
 * stack the layers and put the buttons, the tribute tip and the card counter on them; onEnter then
 * adds the listeners and creates the referee last, which starts a hand or resumes one. After that,
 * events drive the table's handlers, while button presses go through onMenuCall, which often
 * answers with another event. resultLayer_ links the end of one hand to the start of the next: a
 * result fills it, the buttons between hands depend on it, and a new start clears it.
 */
#include "offline/table/GameOffline.h"

#include <algorithm>

#include "app/Application.h"
#include "app/Screens.h"
#include "game/GameConfig.h"
#include "game/rules/values/ResultVO.h"
#include "models/offline/OfflineModel.h"
#include "models/session/LocalStorageModel.h"
#include "models/table/GameModel.h"
#include "models/table/GameVideoModel.h"
#include "offline/OfflineScene.h"
#include "offline/dialogs/OfflinePropUseDialog.h"
#include "offline/hall/OfflineInfoBar.h"
#include "offline/hall/OfflineScoreLayer.h"
#include "offline/props/OfflinePropLayer.h"
#include "offline/referee/OfflineLogic.h"
#include "offline/table/MemoryCardView.h"
#include "offline/table/OfflineOptionLayer.h"
#include "records/GameDialog.h"
#include "records/PlayType.h"
#include "records/Shop.h"
#include "table/settlement/ResultLayer.h"
#include "table/tribute/TributePanel.h"
#include "ui/dialogs/leaving/OfflineExitDialog.h"
#include "util/MusicUtil.h"
#include "util/TouchCollectorLayer.h"
#include "util/platform/PlatformFunction.h"

using namespace offlineprop;

namespace {

constexpr float TributeTipDelay = 2.5f;
constexpr float TributeTipFontSize = 26;
// Compared for equality with the score group of the first rank in onShowGameResult, where it picks
// the sound of a top-three win.
constexpr int TopThreeScore = 12;
// What only this table shows as a hand goes: the buttons that speed the deal up and stop speeding it, and those of
// the next hand, which come when the settlement closes.
constexpr const char* PicturesOfAnOfflineHand[] = {"button/btn_speed_up.png", "button/btn_cancel.png",
                                                   "button/btn_start.png", "button/btn_red.png"};

// The picture of the variant's name, and the page of the rules that the help button opens.
const char* themeTitle(int playType) {
  // A play type without a case of its own gets the first title here and the OpenWithFours page in
  // rulesPage, so a new variant needs a case in both.
  switch (playType) {
    case OfflinePlayType::DoubleKill: return "theme/txt_theme_2.png";
    case OfflinePlayType::SixDecks: return "theme/txt_theme_6.png";
    default: return "theme/txt_theme_1.png";
  }
}

int rulesPage(int playType) {
  switch (playType) {
    case OfflinePlayType::DoubleKill: return PlayType::DoubleKill;
    case OfflinePlayType::SixDecks: return PlayType::SixDecks;
    default: return PlayType::OpenWithFours;
  }
}

}  // namespace

Scene* GameOffline::createScene(int playType) {
  Scene* scene = make<Scene>();
  // These flags belong to shared models and may still hold what another table set, so they are
  // reset before this table is created.
  app->gameModel->setOnlineGame(false);
  app->gameVideoModel->setVideoGame(false);
  // A table that fails to initialise is left out, and the caller still gets a scene, though an
  // empty one.
  if (GameOffline* table = create(playType)) scene->addChild(table);
  return scene;
}

GameOffline* GameOffline::create(int playType) {
  auto* table = make<GameOffline>();
  return table->init(playType) ? table : nullptr;
}

bool GameOffline::init(int playType) {
  // Stored ahead of the base class's init, because initBackground picks the title by it.
  playType_ = playType;
  preload(PicturesOfAnOfflineHand);
  // Every hand of a series but its first begins with a tribute.
  preloadTributes();
  return Game::init();
}

std::string GameOffline::memoryCardCountText(int count) { return count >= 100 ? "99+" : str_format("%d", count); }

// Building

void GameOffline::initLayers() {
  // The card counter lies under the seats: at the end of a hand the top seat's cards are shown over its corner.
  addLayers({&layerBackground, &layerMemoryCard_, &layerRole, &layerCard, &layerRoleBar, &layerClock, &layerOption_,
             &layerCardFlight, &layerTip, &layerMenu, &layerAnimation, &layerTribute, &layerResult, &layerMutex,
             &layerDialog});
  // The layer pointers start as null and are handed to addLayers by address, so the views can be
  // added only after that call.
  add(layerOption_, OfflineOptionLayer::create());
  initMemoryCard();
  initMenuMemoryCard();
  add(this, TouchCollectorLayer::create());
}

void GameOffline::initBackground() {
  Game::initBackground();
  const float fit = win::scaleFit;
  NineSlice* plate = initThemePlate();
  add(plate, sprite(themeTitle(playType_))).centered();

  tributeTip_ = add(layerBackground, label("", TributeTipFontSize))
                    .at(win::width() / 2, game::GameConfig::StakesLineY * win::scaleY)
                    .textColor(colors::Black)
                    .opacity(76)
                    .scale(fit);
  // The prefix that onShowTribute writes, along with further characters and the digits, prepared
  // at the same font size and scale as the label above, so that they suit it.
  Label::preloadGlyphs("进贡-第局0123456789", TributeTipFontSize, 0, fit);
  // Both pictures are anchored at their right edge. The second is turned by 180 degrees and so
  // reaches to the right of its position, which makes the pair mirror each other around the text.
  tributeTipLeft_ = add(layerBackground, sprite("theme/bg_theme_tip.png")).anchor(anchors::Right).scale(fit).hidden();
  tributeTipRight_ =
      add(layerBackground, sprite("theme/bg_theme_tip.png")).anchor(anchors::Right).rotation(180).scale(fit).hidden();
}

// Hidden until the first line of the record comes.
void GameOffline::initTribute() { add(layerTribute, TributeLayer::create()).hidden(); }

void GameOffline::initMemoryCard() { add(layerMemoryCard_, MemoryCardView::create()); }

void GameOffline::initMenu() {
  Menu* menu = add(layerMenu, menuAtOrigin());
  initMenuExit(menu);
  initMenuHelpAndSetting(menu);
  initMenuStartOver(menu);
  initMenuResult(menu);
}

// The back and help buttons stand over the upper seats, clear of their heads.
void GameOffline::initMenuExit(Menu* menu) {
  add(menu, createMenuItem("button/btn_back.png", [this] { onMenuCall(Exit); }))
      .at(game::GameConfig::posRoles[4].x, win::height() - 60 * win::scaleY);
}

void GameOffline::initMenuHelpAndSetting(Menu* menu) {
  MenuItem* help = add(menu, createMenuItem("button/btn_help.png", [this] { onMenuCall(Help); }))
                       .at(game::GameConfig::posRoles[2].x, win::height() - 60 * win::scaleY);
  RefPtr<MenuItem> setting = add(menu, createMenuItem("button/btn_setting.png", [this] { onMenuCall(Setting); }))
                                 .at(help->x() - 100 * win::scaleX, help->y())
                                 .get();
  // The edge is passed as a function, not as a number, so it is read from the button when it is
  // needed. The captured RefPtr keeps the button alive for as long as that function exists.
  if (setting) keepTopPlayBefore([setting] { return setting->worldBounds().left(); });
}

void GameOffline::initMenuStartOver(Menu* menu) {
  // Stays hidden until onShowResultMenu. A press does not deal by itself: onMenuCall sends
  // NTF_OFFLINE_PROP_SELECT, which opens the prop layer first.
  startMenu_ = add(menu, createMenuItem("button/btn_start.png", [this] { onMenuCall(StartOver); }))
                   .at(win::width() / 2, 270 * win::scaleY)
                   .hidden();
}

void GameOffline::initMenuResult(Menu* menu) {
  const std::vector<std::string> texts{"查", "看", "成", "绩"};
  // The picture is built twice because the normal and the pressed state each need a node of their
  // own; the second is tinted.
  MenuItem* item = menuItem(createVerticalNormalSprite("button/btn_red.png", texts, 0),
                            place(createVerticalNormalSprite("button/btn_red.png", texts, 0)).color(palette::Pressed),
                            [this] { onMenuCall(Result); });
  resultMenu_ = add(menu, item)
                    .anchor(anchors::BottomRight)
                    .at(win::width() - 62 * win::scaleX - 2 * win::scaleFit, 50 * win::scaleY)
                    .scale(win::scaleFit)
                    .hidden();
}

void GameOffline::initMenuMemoryCard() {
  Sprite* icon = sprite("icon/offline/406.png");
  Sprite* pressed = place(sprite("icon/offline/406.png")).color(palette::Pressed);
  memoryCardMenu_ = menuItem(icon, pressed, [this] { onMenuCall(MemoryCard); });
  // Without the plate there is no count label, and memoryCardCount_ stays null. onUpdateMemoryCard
  // checks for that.
  if (Sprite* plate = add(memoryCardMenu_, sprite("bg/bg_people_num.png")).at(96, 39).scale(1.2f)) {
    memoryCardCount_ = add(plate, label("", 20)).centered().textColor(palette::Figure);
  }
  add(layerMenu, menuAtOrigin({memoryCardMenu_}));
  place(memoryCardMenu_)
      .anchor(anchors::TopRight)
      .at(MemoryCardView::propButtonTopRight())
      .scale(MemoryCardView::propButtonScale())
      .cascading();
  // The label was created empty, so the count is filled in here and does not wait for the first
  // update event.
  onUpdateMemoryCard();
}

// Entering and leaving

void GameOffline::onEnter() {
  Game::onEnter();
  app->gameModel->setOffline(true);
  // The listeners have to stand before the referee exists: it speaks to the table through events,
  // and one sent while it starts or resumes a hand would otherwise be lost.
  listen();
  initLogic();
}

void GameOffline::onExit() {
  app->gameModel->setOffline(false);
  // Undoes what onEnter added. logic_ is kept, so a table that is entered again adds its listeners
  // anew but does not start a second referee.
  removeAllEventListeners();
  Game::onExit();
}

void GameOffline::initLogic() {
  if (logic_) return;
  logic_ = OfflineLogic::create(playType_, {.playerFace = OfflineInfoBar::playerFace()});
  // The saved model decides: a finished hand leads to a new one, an unfinished hand is taken up
  // again. The referee marks a hand that it calls off as finished too, so that one is not resumed.
  if (OfflineModel::getInstance()->isFinished()) {
    logic_->start();
  } else {
    logic_->continueGame();
  }
}

void GameOffline::listen() {
  addEventListener("SHOW_START", &GameOffline::onShowStart);
  addEventListener("SHOW_GAME_RESULT", &GameOffline::onShowGameResult);
  addEventListener("SHOW_RESULT_MENU", &GameOffline::onShowResultMenu);
  addEventListener("EVT_EXIT_OFFLINE", &GameOffline::onExitOffline);
  addEventListener("NTF_OFFLINE_PROP_SELECT",
                   [] { showOnScene(OfflinePropLayer::create(OfflinePropLayer::FromTable)); });
  addEventListener("SHOW_OFFLINE_SCORE", &GameOffline::onShowScore);
  addEventListener("NTF_SHOW_WEBVIEW", [this](Event* event) {
    const Value& page = event->value();
    screens::showWebPage(layerDialog, page["url"].asString(), page["title"].asString());
  });
  addEventListener("NTF_EXPMODE_PROMPT", [this] { screens::showExperiencePrompt(layerDialog); });
  addEventListener("NTF_EXPMODE_PROCESSDIALOG", [this] { screens::showExperienceProcess(layerDialog); });
  addEventListener("NTF_TTIBUTETIP_SHOW ", [this](Event* event) { onShowTribute(event->asString()); });
  addEventListener("NTF_TTIBUTETIP_HIDE", &GameOffline::onHideTribute);
  // Both this event and the general prop update refresh the number on the button, as either may
  // follow a change in the stock of card counters.
  addEventListener("NTF_UPDATE_MEMORY_CARD", &GameOffline::onUpdateMemoryCard);
  addEventListener("NTF_OFFLINE_PROP_UPDATE", &GameOffline::onUpdateMemoryCard);
  addEventListener("NTF_USE_MEMORY_CARD", &GameOffline::onBuyMemoryCard);
  // The event carries a fraction, scaled here to the range 0 to 255 and cut to a whole number: 1
  // gives 255 and 0.5 gives 127.
  addEventListener("NTF_UPDATE_MEMORY_OPACITY",
                   [this](Event* event) { memoryCardMenu_->setOpacity(static_cast<int>(event->asFloat() * 255)); });
}

// The buttons

void GameOffline::onMenuCall(int type) {
  playClick();
  switch (type) {
    case Exit: return onExitGame();
    case Help:
      return dispatchEvent("SHOW_GAME_DIALOG",
                           ValueMap{{"dialogid", GameDialog::Rules}, {"playtype", rulesPage(playType_)}});
    case Setting: return dispatchEvent("SHOW_GAME_DIALOG", ValueMap{{"dialogid", GameDialog::Settings}});
    case StartOver:
      PlatformFunction::reportClickEvent("单机场准备-开始");
      return dispatchEvent("NTF_OFFLINE_PROP_SELECT");
    case Result:
      // Brings back the settlement that is still held in resultLayer_ and does not build it again;
      // the button then hides, since what it offers is on show.
      if (resultLayer_) resultLayer_->setVisible(true);
      resultMenu_->setVisible(false);
      return;
    case MemoryCard:
      // A counter already selected for this hand is used at once. Otherwise onBuyMemoryCard looks
      // at the stock and asks for confirmation if there is any.
      if (OfflineModel::getInstance()->isPropSelected(CardCounter)) {
        return dispatchEvent("EVT_OFFLINE_PROP_USE", CardCounter);
      }
      return onBuyMemoryCard();
    default: return;
  }
}

void GameOffline::onShowStart() {
  startMenu_->setVisible(false);
  resultMenu_->setVisible(false);
  layerResult->removeAllChildren();
  // Has to be cleared along with the children. A layer still held here would make onShowResultMenu
  // offer the result of the hand before.
  resultLayer_ = nullptr;
}

void GameOffline::onShowGameResult(Event* event) {
  ResultVO* result = event->payload<ResultVO>();
  // An event without a result changes nothing: the game is not counted and the layer on show
  // stays.
  if (!result) return;
  app->localStorageModel->addRecordOfflineGameCount();
  layerResult->removeAllChildren();
  resultLayer_ = add(layerResult, ResultLayer::create(result));
  const ResultVO::Ranks& ranks = result->getResultRanks();
  // The first rank decides the sound. A negative group plays the losing one, exactly 12 the
  // top-three one, and the rest, 0 included, the ordinary win. An empty list counts as 0 and so
  // sounds like a win.
  const int group = ranks.empty() ? 0 : ranks.front()->getScoreGroup();
  const char* sound = group < 0                ? "music/sfx_lose.mp3"
                      : group == TopThreeScore ? "music/sfx_win_top3.mp3"
                                               : "music/sfx_win.mp3";
  util::MusicUtil::PlayEffectMusic(sound);
}

void GameOffline::onShowResultMenu() {
  startMenu_->setVisible(true);
  // The result button appears only if there is a settlement to go back to.
  resultMenu_->setVisible(resultLayer_ != nullptr);
}

void GameOffline::onShowScore() {
  // The score layer is not opened over a settlement: as long as layerResult has a child, the event
  // is ignored.
  if (layerResult->childCount() == 0) showOnScene(OfflineScoreLayer::create());
}

// The tribute tip

void GameOffline::onShowTribute(const std::string& text) {
  tributeTip_->setText("进贡-" + text);
  // All three parts are hidden first, so that the new text does not show before the delay is over.
  tributeTip_->setVisible(false);
  tributeTipLeft_->setVisible(false);
  tributeTipRight_->setVisible(false);
  // Measured after the text is set, because the side pictures stand 50 scaled units off its ends.
  // At a scale of 1, a text from x 400 to 600 puts them at 350 and 650.
  const Rect tip = tributeTip_->bounds();
  tributeTipLeft_->setPosition({tip.origin.x - 50 * win::scaleFit, tributeTip_->y()});
  tributeTipRight_->setPosition({tip.origin.x + tip.size.width + 50 * win::scaleFit, tributeTip_->y()});
  for (Node* node : {static_cast<Node*>(tributeTip_.get()), static_cast<Node*>(tributeTipLeft_.get()),
                     static_cast<Node*>(tributeTipRight_.get())}) {
    node->runAction(act::sequence(act::delay(TributeTipDelay), act::show()));
  }
}

void GameOffline::onHideTribute() {
  for (Node* node : {static_cast<Node*>(tributeTip_.get()), static_cast<Node*>(tributeTipLeft_.get()),
                     static_cast<Node*>(tributeTipRight_.get())}) {
    // A show that is still waiting out its delay has to be stopped as well, or the tip would
    // reappear after it was hidden.
    node->stopAllActions();
    node->setVisible(false);
  }
}

// The card counter

void GameOffline::onUpdateMemoryCard() {
  if (memoryCardCount_) {
    memoryCardCount_->setText(memoryCardCountText(OfflineModel::getInstance()->getProp(CardCounter).count));
  }
}

void GameOffline::onBuyMemoryCard() {
  const int count = OfflineModel::getInstance()->getProp(CardCounter).count;
  // With none left there is nothing to confirm, so the use event goes out directly, without the
  // dialog.
  if (count < 1) return dispatchEvent("EVT_OFFLINE_PROP_USE", CardCounter);
  // One sentence runs over both lines: the 1 that ends the first belongs to the measure word that
  // opens the second. The number of props left fills the placeholder.
  onCreateUseProp({.title = "提 示",
                   .line1 = str_format("您的单机记牌器道具剩余%d个，请确认是否使用1", count),
                   .line2 = "个单机记牌器来记录本局出牌?",
                   .propid = CardCounter});
}

void GameOffline::onCreateUseProp(const TIPDIALOGCONTENT& content) {
  // The model is told the referee's current phase before the dialog is created, or Unset while
  // there is no referee.
  OfflineModel::getInstance()->setCurProcess(logic_ ? logic_->getCurProcess() : Unset);
  add(layerDialog, OfflinePropUseDialog::create(content));
}

// Leaving

void GameOffline::onExitGame() {
  OfflineModel* model = OfflineModel::getInstance();
  // Saved before the branch, so both ways out keep the data. In the middle of a hand the table
  // leaves without asking, and the unfinished hand is what initLogic later resumes; between hands
  // the exit dialog comes first.
  model->saveData();
  if (model->isFinished()) return showExitDialog();
  OfflineModel::clearTribute();
  backToHall();
}

void GameOffline::showExitDialog() {
  // Works as a toggle: a second press while the dialog is open takes it away. The holder outlives
  // a dialog that has removed itself, so its child count tells whether one is open, and an empty
  // holder is replaced by a new one.
  if (exitHolder_ && exitHolder_->childCount() > 0) {
    exitHolder_->removeFromParent();
    exitHolder_ = nullptr;
    return;
  }
  if (exitHolder_) exitHolder_->removeFromParent();
  exitHolder_ = add(layerDialog, group());
  add(exitHolder_, OfflineExitDialog::create());
}

// Does not save, unlike onExitGame: when the referee calls a hand off, it marks the hand finished
// and saves before it sends this event.
void GameOffline::onExitOffline() { backToHall(); }

void GameOffline::backToHall() { engine::stage().replaceScene(OfflineScene::createScene()); }
