#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "controllers/EventRoute.h"
#include "hall/HomeLayerManager.h"
#include "hall/pages/ScenarioMediator.h"
#include "records/HallStart.h"
#include "ui/View.h"

namespace engine {
class Texture;
}

class CompeteLayer;
class ProgressBar;
struct BuyRequest;
struct COMMONCONTENT;
struct FamilyEvent;

// The hall: what is on the screen whenever the player is not at a table. It owns the pages, and opens the dialog of
// nearly every feature when it hears that feature's notification. Each of its event tables is a file of hall/events/.
class Home : public Layer, public EventWrapper {
 public:
  // The one way back to the hall. `mode` is the first page and `tip` a notice over it: see records/HallStart.h.
  static Scene* createScene(int mode, int tip, bool animate);
  bool init(int mode, int tip, bool animate);

  // For the events that a game in the same scene answers itself while it is in front.
  void addCommonListeners();
  void removeCommonListeners() { commonListeners_.removeAllEventListeners(); }
  // The pictures that the screens opened from the hall show first, read ahead while the hall may open them. A
  // competition's table waiting behind the hall is reached only through the competition's own screens, which cover the
  // hall until that table goes: meanwhile they are let go of, and read ahead again as it goes.
  void holdNextScreens(bool holds);

  void onEnter() override;
  void onExit() override;

 private:
  // The rows of an event table. The parameter of a handler says how the payload is read, as in a controller's table.
  using Routes = std::initializer_list<EventRoute>;
  static void listen(EventWrapper& listener, Routes routes);
  void listen(Routes routes) { listen(*this, routes); }

  void showStartTip(int tip);
  void open(Node* dialog) { layers_.dialogLayer->addChild(dialog); }
  static void onWaiting();
  static void hideWaiting();
  // The end of a request that has something to say, as a text or as the "message" of a map.
  static void finishWithText(const std::string& text);
  static void finishWithMessage(const Value& failure) { finishWithText(failure["message"].asString()); }

  // events/LoginEvents.cpp
  void listenToLogin();
  void onLoginFailed(const Value& failure);
  void createLoginPanel();
  void showLoginDialog(const std::string& tip);
  void createLoginRelatedDialog(std::optional<int> which);
  void onLoginFinish();
  void delayShowLoginSucceed();
  // The pop-ups that a login brings wait while its greeting card is up, so that none lies under the card or fades in
  // with another; then each opens after the one before it has settled, those of the layers beneath the dialogs' last,
  // so that they rise under what already stands over them.
  void openAfterGreeting(std::function<void()> show, bool beneath = false);
  void onGreetingGone();
  bool isGreeting() const;

  // events/AccountEvents.cpp
  void listenToAccounts();
  void listenToAccountsInFront();

  // events/RoomEvents.cpp
  void listenToRooms();
  void onEnterFailed(const Value& failure);
  void onStartFaild(const Value& failure);
  void onMoneyNotEnough(const Value& shortfall);
  void onPrivyFinish(int step);
  CompeteLayer* openCompetitions();

  // events/ShopEvents.cpp
  void listenToShop();
  void listenToProps();
  void listenToExchange();
  void createTipToShowGoodCommon(const COMMONCONTENT& content);
  void createShopLayer(int tab);
  void createShopLayerWithTag(int tab);
  void showBuyCommonDialog(const BuyRequest& request);

  // events/MemberEvents.cpp
  void listenToMembers();

  // events/RewardEvents.cpp
  void listenToRewards();

  // events/SocialEvents.cpp
  void listenToFamily();
  void onFamilyFinish(Event* event);
  void onFamily(const FamilyEvent& event);
  void listenToSocial();
  void listenToUpdates();
  void createTipDialog(int id);
  void onDownloadValue(const Value& progress);
  void onDownloadMove();

  // events/FamilyDialogEvents.cpp
  void listenToFamilyDialogs();

  // events/FeatureEvents.cpp
  void listenToFeatures();

  // events/NoticeEvents.cpp
  void listenToNotices();

  // events/UserCentreEvents.cpp
  void listenToUserCentre();

  // events/AttachedGameEvents.cpp: the attached games, the more-games panel and the invitation panel.
  void listenToAttachedGames();

  HomeLayerManager layers_;
  ScenarioMediator scenarioMediator_;
  EventWrapper commonListeners_;
  EventWrapper familyDialogs_;       // Beside the family window's own rows of the same events.
  RefPtr<ProgressBar> downloadBar_;  // While a new version downloads.
  std::vector<RefPtr<engine::Texture>> nextScreens_;
  bool asksForReplays_ = false;                                        // Once its listeners hear the answer.
  std::vector<std::pair<bool, std::function<void()>>> afterGreeting_;  // Whether beneath, and the opening.
};
