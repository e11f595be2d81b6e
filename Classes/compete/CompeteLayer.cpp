/*
 * Runs the competition hall by events: a tab sends out a request, and the page is filled only when
 * a listener hears the answer and calls showTab. initView builds the fixed parts and picks the
 * first tab, then onEnter registers the listeners and opens that tab through onMenuClick, as a tap
 * would. Dialogs are opened by events too, so the pages inside the hall need no pointer to it.
 * contentLayer_ holds one tab's panel at a time, while dialogs and notices go into layers of their
 * own and survive a change of tab.
 */
#include "compete/CompeteLayer.h"

#include "Engine/scene/LettingGo.h"
#include "app/Application.h"
#include "compete/CompeteApplyDialog.h"
#include "compete/CompeteDetailLayer.h"
#include "compete/CompeteRecordLayer.h"
#include "compete/DDZCompeteLayer.h"
#include "compete/DDZCompeteWaiting.h"
#include "compete/mobilefee/MobileFeeHelp.h"
#include "compete/mobilefee/MobileFeeLayer.h"
#include "features/horn/HornPopLayer.h"
#include "hall/HallKit.h"
#include "hall/attached/AttachedCompeteList.h"
#include "models/games/AttachedGameModel.h"
#include "models/session/LocalStorageModel.h"
#include "models/table/CompeteModel.h"
#include "models/user/MemberModel.h"
#include "models/user/UserModel.h"
#include "records/Compete.h"
#include "ui/amounts/CurrencyPanel.h"
#include "ui/overlays/WaitingLayer.h"
#include "ui/user/VIPNickname.h"
#include "ui/widgets/LabelButton.h"
#include "ui/widgets/TabBanner.h"
#include "ui/widgets/TipSprite.h"
#include "util/ReaderWriter.h"

namespace {

// What NTF_COMPETE_FINISH carries to tell which request has ended. RecordsRead is also the value
// sent out with EVT_COMPETE_OPTION.
enum Option { ConfigRead = 1, Applied = 2, RecordsRead = 5 };
constexpr int OldVersion = 1255;
constexpr int AttachedCompetitions = 2;
constexpr int HornStripId = 5;
constexpr int HornWidth = 620;
constexpr const char* FirstVisitKey = "FIRSTDDZCMPE";
constexpr Size TabSize{248, 68};
constexpr float TabRowBottom = 170;

void showWaiting() { WaitingLayer::sharedInstance()->show(); }
void hideWaiting() { WaitingLayer::sharedInstance()->hide(); }

}  // namespace

bool CompeteLayer::init() {
  if (!ModalLayer::init()) return false;
  initView();
  listenToBackKey([this] {
    // The waiting screen is a shared instance and not a child of this page, so it has to be hidden
    // separately or it would stay up after the page has gone.
    hideWaiting();
    close();
  });
  return true;
}

void CompeteLayer::initView() {
  const float W = win::width();
  const float H = win::height();
  const float f = win::scaleFit;
  const float side = win::adaptX;
  const float tabBottom = H - TabRowBottom * f;
  const Size backdrop = pictureSize("bg/bg_cmpe.jpg");
  // Guards the division below when the picture has no size. The two scales are independent, so the
  // picture fills the window without keeping its proportions: 1280 x 720 in a window of 1440 x 720
  // is scaled by 1.125 and 1.
  if (backdrop.width > 0) {
    add(this, sprite("bg/bg_cmpe.jpg")).anchor(anchors::BottomLeft).scale(W / backdrop.width, H / backdrop.height);
  }
  add(this, stretchedAcross("bg/bg_alpha_blue.png", {W, pictureSize("bg/bg_alpha_blue.png").height * f}))
      .anchor(anchors::Top)
      .at(W / 2, H);
  add(this, sprite("button/btn_blue_bg.png")).scale(f).anchor(anchors::Bottom).at(W / 2, tabBottom);

  const float frameWidth = W - 50 * f - 2 * side;
  // Divided by f because the scale below multiplies it back: the glass ends up frameWidth wide on
  // the screen, while its corners scale with the rest of the page. It hangs from tabBottom and
  // stops 20 * f above the window's lower edge.
  add(this, nineSlice("bg/bg_9_glass.png", {frameWidth / f, (tabBottom - 20 * f) / f}))
      .scale(f)
      .anchor(anchors::Top)
      .at(W / 2, tabBottom);

  Menu* menu = add(this, menuAtOrigin());
  MenuItem* back = add(menu, LabelButton::createClickedGrayButton("button/btn_back_cmpe.png",
                                                                  [this](MenuItem* item) { onMenuClick(item, Back); }))
                       .scale(f)
                       .anchor(anchors::TopLeft)
                       .at(side + 10 * f, H - 10 * f);
  records_ = add(menu, LabelButton::createClickedGrayButton("button/btn_score.png",
                                                            [this](MenuItem* item) { onMenuClick(item, Records); }))
                 .scale(f)
                 .anchor(anchors::TopRight)
                 .at(W - side - 20 * f, H - 10 * f)
                 .hidden();

  // The button is anchored at its left edge, and its width is multiplied by f because it is drawn
  // scaled. With f at 1, no side inset and a button 80 wide, the name starts at 10 + 80 + 20 =
  // 110.
  const float nickX = back->x() + back->width() * f + 20 * f;
  nickname_ = add(this, VIPNickname::create(26, false, 0)).anchor(anchors::Left).at(nickX, H - 26 * f).scale(f);
  updateNickname();
  beans_ =
      add(this, CurrencyPanel::create(
                    "bg/bg_qdou.png", CurrencyPanel::TYPE_BEAN, 230, true, [this] { onMenuClick(nullptr, Charge); }, -2,
                    false, true, true, true, 30, 0.35F))
          .scale(f)
          .anchor(anchors::Left)
          .at(nickX, H - 66 * f);

  const float tabY = tabBottom + TabSize.height * f / 2;
  // The two tabs meet in the middle, the frame under the current one.
  const Size tab{TabSize.width * f, TabSize.height * f};
  // Hidden until showTab moves it to a tab, as no tab is current before the first answer.
  tabFrame_ = add(this, nineSlice("bg/bg_frame.png", TabSize)).scale(f).at(W / 2, tabY).hidden();
  mobileFeeTab_ =
      add(menu, TabBanner::tab("够级比赛", tab, [this](MenuItem* item) { onMenuClick(item, MobileFeeTab); }))
          .at(W / 2 - tab.width / 2, tabY);
  competeTab_ = add(menu, TabBanner::tab("斗地主", tab, [this](MenuItem* item) { onMenuClick(item, CompeteTab); }))
                    .at(W / 2 + tab.width / 2, tabY);
  newBadge_ = add(this, sprite("bg/bg_tip_update.png"))
                  .scale(0.8F * f)
                  .at(W / 2 + 190 * f, H - 125 * f)
                  .visible(util::ReaderWriter::LoadBooleanFromXML(FirstVisitKey, true));

  // The layers are made in the order in which they stack: panels, dialogs, notices, then the horn
  // strip, and the top layer for the black notice over them all.
  contentLayer_ = createLayer();
  dialogLayer_ = createLayer();
  tipLayer_ = createLayer();
  std::vector<int> skipped;
  for (int kind = 0; kind <= 12; ++kind) skipped.push_back(kind);
  hornStrip_ = add(this, HornPopLayer::create(W / 2, H - 24 * f, HornStripId, skipped, false, HornWidth));
  topLayer_ = createLayer();

  showWaiting();
  // Only chosen here. onEnter opens the tab once the listeners are there to hear the answer.
  menuType_ = app->localStorageModel->getCompeteMenuType();
  // A pending automatic application overrides the remembered tab, because checkAutoJoin runs only
  // when the Dou Di Zhu list is shown.
  if (app->competeModel->getAutoJoin() || app->competeModel->getBoard()) menuType_ = CompeteTab;
}

Layer* CompeteLayer::createLayer() { return add(this, make<Layer>()).at(0, 0); }

void CompeteLayer::updateNickname() {
  const QVMEMBERINFO member = app->memberModel->getMemberInfo();
  const QVUSERINFO me = app->userModel->getMyUserInfo();
  nickname_->updateData({me.id, me.nick, member.viptype, member.viplevel, member.yearflag},
                        app->memberModel->getMaxShowLevel());
}

void CompeteLayer::onEnter() {
  ModalLayer::onEnter();
  // Registered on each entry and dropped in onExit, so that entering again does not leave two
  // listeners for one event.
  addEventListener("NTF_COMPETE_BEGIN", showWaiting);
  addEventListener("NTF_COMPETE_FAILED", [](Event* event) {
    hideWaiting();
    tip(event->asString());
  });
  addEventListener("NTF_COMPETE_FINISH", [this](Event* event) { onCompeteFinish(event->asInt()); });
  // The refresh of the competition under way answers with this alone.
  addEventListener("NTF_COMPETE_REFRESHCONF", hideWaiting);
  addEventListener("NTF_ATTACHED_COMPETE_LIST", [this] {
    const auto games = app->attachedGameModel->getAttachedGameList(ATTACHEDGAMETYPE::Compete);
    showTab(CompeteTab, AttachedCompeteList::create(games), false);
  });
  addEventListener("NTF_MOBILEFEE_INFO_BEGIN", showWaiting);
  addEventListener("NTF_MOBILEFEE_INFO_FAILED", [this](Event* event) { onMobileFeeInfoFailed(event->value()); });
  addEventListener("NTF_MOBILEFEE_INFO_FINISH", [this] {
    hideWaiting();
    showTab(MobileFeeTab, MobileFeeLayer::create(), true);
  });
  addEventListener("NTF_MY_INFO_UPDATE", [this] { updateNickname(); });
  // The senders pass the address of a local record, good only while the event is being dispatched.
  // The dialog keeps its own copy.
  addEventListener<QVCMPEINFO>("NTF_COMPETE_APPLY",
                               [this](const QVCMPEINFO& info) { add(dialogLayer_, CompeteApplyDialog::create(info)); });
  addEventListener("NTF_COMPETE_DETAIL",
                   [this](Event* event) { add(dialogLayer_, CompeteDetailLayer::create(event->asInt())); });
  addEventListener("NTF_COMPETE_QUIT", [this] { add(dialogLayer_, CompeteQuitDialog::create()); });
  addEventListener("NTF_COMPETE_BEKICKED", [this](Event* event) { onBeKicked(event->value()); });
  addEventListener("NTF_MOBILEFEE_HELP_LAYER", [this] { add(dialogLayer_, MobileFeeCutLayer::create()); });
  // These come from elsewhere in the program and from the hall's own dialogs: the record page
  // sends NTF_COMPETE_REMOVE and the notice of being put out sends NTF_COMPETE_ENTER.
  for (const char* closing : {"NTF_COMPETE_REMOVE", "NTF_COMPETE_ENTER", "DDZ_NTF_GAME_START", "DDZONLINE_START"}) {
    addEventListener(closing, [this] { close(); });
  }
  // Comes last, so that a request answered during its own dispatch already finds its listener. The
  // null sender keeps the click sound silent.
  onMenuClick(nullptr, menuType_);
}

void CompeteLayer::onExit() {
  removeAllEventListeners();
  ModalLayer::onExit();
}

// As the table comes forward: the competitions' pages, the waiting screen among them, are hidden and held at once, and
// leave and are destroyed in frames that draw nothing.
void CompeteLayer::close() {
  // A page that has already left its parent has nothing more to remove.
  if (!parent()) return;
  engine::removeWhenIdle(this);
}

void CompeteLayer::showTab(int type, Node* panel, bool withRecords) {
  // Remembered and saved when the panel arrives, not when the tab is tapped, so a failed request
  // leaves both the stored tab and the page on show as they were.
  menuType_ = type;
  app->localStorageModel->setCompeteMenuType(type);
  app->localStorageModel->saveCompeteMenuType();
  // The current tab is disabled, so it cannot be tapped to ask again for what is already shown,
  // and the other one is enabled.
  mobileFeeTab_->setEnabled(type != MobileFeeTab);
  competeTab_->setEnabled(type != CompeteTab);
  place(tabFrame_.get()).at((type == MobileFeeTab ? mobileFeeTab_ : competeTab_)->position()).visible(true);
  records_->setVisible(withRecords);
  contentLayer_->removeAllChildren();
  if (panel) contentLayer_->addChild(panel);
}

void CompeteLayer::onCompeteFinish(int option) {
  hideWaiting();
  switch (option) {
    // The list is put in place first, and the application that checkAutoJoin may open then appears
    // over it.
    case ConfigRead: showTab(CompeteTab, DDZCompeteLayer::create(), true); return checkAutoJoin();
    case Applied: add(dialogLayer_, DDZCompeteWaiting::create()); return;
    case RecordsRead:
      if (app->competeModel->getRecords().empty()) return tip("你从未参与比赛，快先报名来一场吧");
      add(dialogLayer_, CompeteRecordLayer::create());
      return;
    default: return;
  }
}

void CompeteLayer::checkAutoJoin() {
  CompeteModel& compete = *app->competeModel;
  if (!compete.getAutoJoin()) return;
  const QVCMPEINFO info = compete.getCompeteInfo(compete.getLastCompete());
  // A negative id marks a competition that was not found, while 0 still counts as found. The event
  // comes back to this page's own listener, which opens the dialog.
  if (info.competeid >= 0) {
    dispatchEvent("NTF_COMPETE_APPLY", &info);
  } else {
    tip("找不到你要报名的比赛，再看看别的吧");
  }
  // Cleared whether or not the competition was found. Otherwise each later reading of the list
  // would open the application or show the tip again.
  compete.setAutoJoin(false);
}

void CompeteLayer::onMobileFeeInfoFailed(const Value& failure) {
  hideWaiting();
  // This one code leads to the update prompt in place of the message. Any other code shows the
  // message, and tip drops an empty one.
  if (failure["code"].asInt() == OldVersion) return dispatchEvent("SHOW_UPDATE_PROMPT");
  tip(failure["message"].asString());
}

void CompeteLayer::onBeKicked(const Value& texts) {
  // Anything but a map has no texts to look up by key, so no notice is made.
  if (texts.type() != engine::Value::Type::Map) return;
  add(tipLayer_, CompeteBeKickedTip::create(texts["content"].asString(), texts["btntext"].asString()));
}

void CompeteLayer::tip(const std::string& text) {
  if (text.empty()) return;
  toast(text, 300, 3);
}

void CompeteLayer::tipBigBlack(const std::string& text) { showTipBadge(topLayer_, TipSprite::Black, text); }

void CompeteLayer::onMenuClick(MenuItem* sender, int type) {
  // Calls from onEnter and the bean panel pass no sender and make no sound here.
  if (sender) playClick();
  switch (type) {
    case MobileFeeTab: return dispatchEvent("EVT_MOBILEFEE_INFO");
    case CompeteTab:
      // The badge is spent as soon as this tab is asked for, even when onEnter opens it without a
      // tap.
      util::ReaderWriter::SaveBooleanToXML(FirstVisitKey, false);
      newBadge_->setVisible(false);
      return dispatchEvent("EVT_ATTACHED_GAME_OPEN", AttachedCompetitions);
    case Back: hideWaiting(); return close();
    case Records: return dispatchEvent("EVT_COMPETE_OPTION", RecordsRead);
    case Charge: dispatchEvent("NTF_SHOW_SHOP", 0); return close();
    default: return;
  }
}
