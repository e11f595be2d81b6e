/*
 * Builds the controllers and connects the event names in their tables to a single listener method.
 * Each name maps to one controller, and an arriving event is looked up by name and passed to that
 * controller, which then finds the handler in its own table. initialize() has to run before events
 * are dispatched, since no name is listened for until its controller has been added.
 */
#include "controllers/ControllerManager.h"

#include "Engine/core/Log.h"
#include "controllers/account/AccountController.h"
#include "controllers/account/BoundContactController.h"
#include "controllers/account/UserController.h"
#include "controllers/activity/ActivityCenterController.h"
#include "controllers/chat/ChatController.h"
#include "controllers/compete/CompeteController.h"
#include "controllers/family/FamilyController.h"
#include "controllers/family/FamilyRecruitController.h"
#include "controllers/games/AttachedGameController.h"
#include "controllers/games/DozezController.h"
#include "controllers/games/GuessCardsController.h"
#include "controllers/games/MammonController.h"
#include "controllers/games/RozazeController.h"
#include "controllers/hall/NavPanelController.h"
#include "controllers/hall/RoomController.h"
#include "controllers/horn/HornController.h"
#include "controllers/horn/RedBagController.h"
#include "controllers/identity/ExperienceController.h"
#include "controllers/identity/RealNameController.h"
#include "controllers/invite/InviteController.h"
#include "controllers/links/InnerLinkController.h"
#include "controllers/login/CommonErrorController.h"
#include "controllers/login/LoginController.h"
#include "controllers/login/PolicyController.h"
#include "controllers/mail/MailController.h"
#include "controllers/manager/ManagerController.h"
#include "controllers/member/MemberController.h"
#include "controllers/mobilefee/MobileFeeController.h"
#include "controllers/offline/OfflinePropController.h"
#include "controllers/privy/PrivyController.h"
#include "controllers/profile/ModifyController.h"
#include "controllers/props/PropsDataController.h"
#include "controllers/rank/RankInfoController.h"
#include "controllers/register/PassAccountController.h"
#include "controllers/replay/GameVideoController.h"
#include "controllers/rewards/FreeMoneyController.h"
#include "controllers/rewards/GiftControllers.h"
#include "controllers/rewards/SignController.h"
#include "controllers/rewards/TaskController.h"
#include "controllers/share/ShareController.h"
#include "controllers/shop/ExchangeController.h"
#include "controllers/shop/PayController.h"
#include "controllers/shop/ShopController.h"
#include "controllers/table/GameController.h"
#include "controllers/table/MenuOptionController.h"
#include "controllers/table/ScreenSecureController.h"
#include "controllers/table/TableController.h"

// The event map: the controllers in the order in which they take their events, each constructor listing its own.
// An event is taken once only; a second taker is a fault that the log shows.
void ControllerManager::initialize() {
  // The order matters when two tables name the same event: the controller added later replaces the
  // earlier one for that event, which keeps its other events.
  add<PolicyController>();
  add<LoginController>();
  add<RegisterController>();
  add<GuestUpgradeController>();
  add<ModifyController>();
  add<UserController>();
  add<RoomController>();
  add<MobileFeeController>();
  add<RankInfoController>();
  add<TableController>();
  add<SignController>();
  add<InviteController>();
  add<GameController>();
  add<PrivyController>();
  add<MenuOptionController>();
  add<ChatController>();
  add<PayController>();
  add<PropsDataController>();
  add<ShopController>();
  add<CommonErrorController>();
  add<TaskController>();
  add<FreeMoneyController>();
  add<ExchangeController>();
  add<MemberController>();
  add<RozazeController>();
  add<HornController>();
  add<ManagerController>();
  add<BrokenChargeController>();
  add<OfflineBuyController>();
  add<OfflinePropController>();
  add<RedBagController>();
  add<MoreGameController>();
  add<GuessCardsController>();
  add<MailController>();
  add<EmailBoxController>();
  add<MobileController>();
  add<InnerLinkController>();
  add<FamilyController>();
  add<GameVideoController>();
  add<NavPanelController>();
  add<RealNameController>();
  add<ActivityCenterController>();
  add<ForceLookController>();
  add<MagicBeanController>();
  add<MammonController>();
  add<CompeteController>();
  add<AttachedGameController>();
  add<AccountController>();
  add<ReturnActivityController>();
  add<ExclusiveGiftController>();
  add<GameSurpriseGiftController>();
  add<ScreenSecureController>();
  add<QuestionController>();
  add<ExperienceController>();
  add<ShareController>();
  add<FamilyRecruitController>();
  add<DozezController>();
}

// Uses find() rather than operator[], so asking about an unknown event does not insert an empty
// entry that onEventReceived() would then trip over. The manager keeps ownership of the returned
// controller.
const Controller* ControllerManager::controllerOf(const std::string& event) const {
  const auto found = controllers_.find(event);
  return found == controllers_.end() ? nullptr : found->second.get();
}

// Defined in this source file, so it can be instantiated only here; a new controller is added in
// initialize().
template <class ControllerClass>
void ControllerManager::add() {
  // After add() returns, the manager holds the controller only through its map entries: one with
  // three differently named events is held by three entries, and one with an empty table by none.
  const auto controller = engine::makeOwned<ControllerClass>();
  // The table is read this once. A row that a controller adds after its constructor would get
  // neither a map entry nor a listener.
  for (const EventRoute& route : controller->routes()) mapController(route.name(), controller);
}

void ControllerManager::mapController(const std::string& event, Controller* controller) {
  // Must come before the assignment below. That overwrites the earlier entry and may drop the last
  // reference to its controller, whose name the message still needs. A table that lists one name
  // twice is reported too, with the same controller on both sides.
  if (const Controller* earlier = controllerOf(event))
    engine::log::error("%s takes %s from %s", controller->name().c_str(), event.c_str(), earlier->name().c_str());
  // Entered before the listener is added, so an event that reaches onEventReceived() already has
  // its controller.
  controllers_[event] = controller;
  addEventListener(event, &ControllerManager::onEventReceived);
}

// The name is present because mapController() enters each one that it listens for and entries are
// never removed. A name without an entry would make at() throw instead of being ignored.
void ControllerManager::onEventReceived(engine::Event* event) { controllers_.at(event->name())->execute(event); }
