/*
 * Checks the routing of event names to controllers, first by asking the manager and then by
 * dispatching. One table, `Map`, drives both tests: the first compares a controller's declared
 * routes with its row, the second sends the events singly and looks in the log for the line that
 * the controller writes on arrival. `LogLines` listens during one dispatch and turns a logged
 * error into a test failure. An event added, moved or removed in a controller therefore needs the
 * same change in `Map`, at the same position.
 */
#include "controllers/ControllerManager.h"

#include <algorithm>
#include <mutex>

#include "Engine/core/Log.h"
#include "Tests/support/ControllerFixture.h"
#include "controllers/Controller.h"

namespace {

// Whether the controller's execute writes "<controller>::execute >>> <event>".
enum class Execute { Logged, Quiet };
// Lets a row end in a bare `Quiet`; the enumerator of an enum class would otherwise need its type
// in front.
constexpr Execute Quiet = Execute::Quiet;

// A row needs at least one event, since the first test finds the controller through
// `events.front()`, which is undefined on an empty vector. The controller's name is used twice,
// against `Controller::name()` and as the start of the expected log line, so both must agree with
// it.
struct Row {
  const char* controller;
  std::vector<std::string> events;
  // A row that leaves this out expects the log line. The second test compares in both directions:
  // a controller marked quiet that does write the line fails just as a silent one that is not
  // marked.
  Execute execute = Execute::Logged;
};

// The event map: the controllers in the order in which the manager creates them, each with its events in the order of
// its table. A controller takes these events and no others.
const Row Map[] = {
    {"PolicyController", {"EVT_AUTO_CHECK_POLICY", "EVT_MANUAL_CHECK_POLICY"}},
    {"LoginController",
     {"EVT_AUTO_LOGIN", "EVT_COMMON_LOGIN", "EVT_GUEST_LOGIN", "EVT_WECHAT_LOGIN", "EVT_APPLE_LOGIN",
      "EVT_CUSTOMIZED_LOGIN", "EVT_CHECK_LOGIN", "NTF_LOGIN_FINISH", "EVT_LOGIN_CONTINUE", "EVT_CLEAR_LOGIN"}},
    {"RegisterController", {"EVT_REGISTER_VERIFYCODR", "EVT_REGISTER_VERIFY", "EVT_REGISTER_COMMIT"}},
    {"GuestUpgradeController",
     {"EVT_GUESTUPGRADE_VERIFYCODR", "EVT_GUESTUPGRADE_VERIFY", "EVT_GUESTUPGRADE_COMMIT", "EVT_CHECK_GUEST_LOGIN"}},
    {"ModifyController", {"EVT_MODIFY_NICK", "EVT_MODIFY_GENDER", "EVT_MODIFY_FACE", "EVT_AVATAR_RESULT"}},
    {"UserController",
     {"EVT_NEW_USER", "EVT_UPDATE_USER", "EVT_UPDATE_MY_COIN", "EVT_UPDATE_MY_GAMEINFO", "EVT_CREDIT",
      "EVT_NAMEPLATE_INFO", "EVT_RECORD_GAMEINFO", "EVT_ADDRESS_CFG"}},
    {"RoomController", {"EVT_COMMON_ENTER", "EVT_QUICK_ENTER", "EVT_CHECK_FREE", "EVT_CHECK_WINLESS"}},
    {"MobileFeeController",
     {"EVT_MOBILEFEE_INFO", "EVT_JOIN_MOBILEFEE", "EVT_APPLY_MOBILEFEE", "EVT_MOBILEFEE_CHANGE",
      "EVT_GAME_TO_MOBILEFEE"}},
    {"RankInfoController",
     {"EVT_GET_MOBILEFEE_RANK_INFO", "EVT_GET_RANK_INFO", "EVT_GET_RANK_PAGE_INFO", "EVT_RANK_PLAYER_INFO"}},
    {"TableController",
     {"EVT_START", "RLT_START", "NTF_START", "EVT_AUTO_START", "EVT_AUTO_CHANGE", "EVT_GOTO_OFFLINE"}},
    {"SignController", {"EVT_GET_SIGNINFO", "EVT_SIGN", "EVT_RESIGN"}},
    {"InviteController",
     {"EVT_INVITE_INFO", "EVT_INVITE_REWARD", "EVT_INVITE_STATUS", "EVT_BE_INVITED_REWARD",
      "EVT_BE_INVITED_REWARD_CODE", "EVT_INVITED_CUMULATE"}},
    {"GameController",
     {"EVT_SEATED",
      "NTF_MY_INFO_UPDATE",
      "NTF_INFO_UPDATE",
      "NTF_CONNECT_BROKEN",
      "NTF_CONNECT_BAD",
      "EVT_CHECK_INGAME",
      "EVT_GAME_READY",
      "EVT_CHANGE_TABLE",
      "EVT_AUTO_CHANGE_TABLE",
      "EVT_EXIT_GAME",
      "EVT_EXIT_WITH_ERR",
      "EVT_ESCAPE",
      "EVT_READY_EXIT",
      "NTF_EXIT_GAME",
      "NTF_BE_KICKED",
      "EVT_GAME_START",
      "EVT_GAME_OVER",
      "EVT_MID_GAME_OVER",
      "EVT_BUY_ANIM_END",
      "RLT_JOIN_GAME",
      "RLT_READY",
      "RLT_LEAVE",
      "RLT_ESCAPE",
      "EVT_TAKE_OVER",
      "EVT_CANCEL_TAKE_OVER",
      "NTF_UPDATE_TAKE_OVER",
      "RLT_REJOIN_GAME",
      "NTF_TABLE_READY",
      "NTF_AUTO_TABLE_READY",
      "NTF_SYNC_JOIN_SUCCESS",
      "EVT_PRIVY_ERROR",
      "NTF_BEKICKED_BYUSER",
      "NTF_BEKICKED_FAILURE",
      "NTF_WATCH_GAME_BACK",
      "NTF_CLOSE_GAME",
      "EVT_FIRST_PLAY",
      "EVT_GUIDE_ALLY",
      "EVT_PREPAY_LEAVE_CFG",
      "NTF_PREPAY_LEAVE_CFG",
      "EVT_PREPAY_LEAVE",
      "RLT_PREPAY_LEAVE",
      "EVT_ESCAPE_COST_CONFIG",
      "EVT_EXIT_GAME_TIP",
      "NTF_PRIVYCARD_RESULT_CLOSE"}},
    {"PrivyController",
     {"EVT_PRIVY_IN", "EVT_PRIVY_OUT", "EVT_PRIVY_MONEY_CONFIG", "EVT_PRIVY_CARD_CONFIG", "EVT_PRIVY_RULE_CONFIG",
      "EVT_PRIVY_MONEY_CREATE", "EVT_PRIVY_CARD_CREATE", "EVT_PRIVY_JOINTABLE", "RLT_PRIVY_JOIN_GAME",
      "RLT_PRIVY_JOIN_VIEWER_GAME", "EVT_PRIVY_STAND_UP", "RLT_PRIVY_STAND_UP", "EVT_PRIVY_SIT_DOWN",
      "RLT_PRIVY_SIT_DOWN", "RLT_PRIVY_EXCHANGE_SEAT", "EVT_GET_PRIVY_ROOMINFO", "EVT_PRIVY_WATCHGAME",
      "EVT_PRIVY_DUEL"}},
    {"MenuOptionController",
     {"EVT_GAMEMENU_CONFIG", "EVT_GAMEMENU_CREATE", "EVT_GAMEMENU_RESET", "EVT_MENUOPT_CLICK", "EVT_MENUOPT_ENABLE",
      "EVT_MENUOPT_DISABLE", "EVT_MENUOPT_COOL"},
     Quiet},
    {"ChatController",
     {"RLT_CUTOM_CHAT", "RLT_CHAT_PROP", "NTF_CUSTOM_CHAT", "RLT_REPORT_CHAT", "NTF_REPORT_CHAT", "NTF_BAN_CHAT",
      "EVT_GET_CHARM_CONFIG"}},
    {"PayController", {"NTF_DELIVER_SUCCESS", "EVT_CHECK_DELIVER", "EVT_CHECK_FIRSTCHARGE", "EVT_PAY_IMMEDIATE"}},
    {"PropsDataController",
     {"NTF_GET_INT_EXP_INFO", "USE_INT_EXP", "DDZ_USE_INT_EXP", "NTF_DECREASE_EXP", "NTF_INCREASE_EXP", "EVT_USE_PROP",
      "EVT_USE_ESCAPECLEAR_PROP", "EVT_USE_SCORECLEAR_PROP", "EVT_USE_RECORDCLEAR_PROP", "EVT_PAUSE_PROP_TIME",
      "EVT_PROP_COST_CONFIG", "EVT_GET_PROP_CONFIG"}},
    {"ShopController", {"NTF_GET_SHOP_INFO", "EVT_UPDATE_SHOP_INFO", "NTF_SHOP_BUY_ITEM", "NTF_BUY_SHOPVIP_ITEM"}},
    {"CommonErrorController", {"EVT_COMMON_ERROR", "EVT_FROZEN_ERROR"}},
    {"TaskController", {"EVT_TASK", "EVT_TASK_UPDATE"}},
    {"FreeMoneyController",
     {"NTF_GET_FREE_MONEY", "NTF_GET_CHARGEREWARD_MONEY", "NTF_GET_SHAREREWARD_MONEY", "NTF_GET_SHAREREWARD_EXIT",
      "NTF_GET_GOODCOMMON_MONEY", "NTF_GET_FREEMONEY_SILENT", "EVT_FREEMONEY_BROKE_REWARD", "EVT_BROKEN_INVITE"}},
    {"ExchangeController",
     {"EVT_EXCHANG_TICKET", "EVT_EXCHANG_TICKET_AGAIN", "EVT_GET_EXCHANG_REWARD_INFO", "EVT_GET_EXCHANGE_CODE_VERIFY",
      "EVT_GET_EXCHANGE_CODE_CONFIRM", "EVT_GET_EXCHANG_CONFIG", "EVT_EXCHANG_FEE_RECORD", "EVT_REF_EXCHANG_CONFIG",
      "EVT_EXCHANGE_DETAIL", "EVT_MONEY_EXCHANGE_CONFIG", "EVT_REF_MONEY_EXCHANGE_CONFIG", "EVT_MONEY_EXCHANGE"}},
    {"MemberController",
     {"EVT_GET_MEMBER_INFO", "EVT_GET_MEMBER_CONFIG", "EVT_GET_MEMBER_AWARD_INFO", "EVT_GET_MEMBER_EXPERIENCE",
      "EVT_GET_MEMBER_TRYOUT", "EVT_GET_MEMBER_TRYOUT_REWARD"}},
    {"RozazeController",
     {"EVT_ROZAZE_CONFIG", "EVT_ROZAZE_ROZAZE", "EVT_ROZAZE_AUTO", "EVT_ROZAZE_RECORD", "NTF_ROZAZE_ADD"},
     Quiet},
    {"HornController",
     {"NTF_USE_HORN_RESULT", "EVT_OPEN_HORN", "NTF_NEW_HORN", "EVT_HORN_PLAYER_INFO", "NTF_HORN_ACTIVITY"}},
    {"ManagerController",
     {"EVT_MANAGER_MUTE", "EVT_MANAGER_FROZEN", "EVT_MANAGER_HEAD", "NTF_PROHIBIT_CHAT", "NTF_FROZEN_ACCOUNT",
      "RLT_PROHIBIT_CHAT", "RLT_FROZEN_ACCOUNT", "EVT_MANAGER_NICK"}},
    {"BrokenChargeController", {"NTF_GET_BROKEN_CHARGE_INFO"}, Quiet},
    {"OfflineBuyController", {"EVT_OFFLINE_BUY", "EVT_OFFLINE_BUY_AGAIN"}},
    {"OfflinePropController", {"EVT_OFFLINE_PROP_USE"}},
    {"RedBagController", {"NTF_NEW_RED_BAG", "EVT_GRAB_RED_BAG", "NTF_GRAB_RED_BAG"}},
    {"MoreGameController", {"EVT_GET_MOREGAME_INFO", "EVT_GET_SECRET_TASKS"}},
    {"GuessCardsController", {"EVT_GUESS_CARDS_CHECK", "EVT_GUESS_CARDS_CONFIG", "EVT_GUESS_CARDS_INPUT"}},
    {"MailController",
     {"EVT_MAIL_UPDATE_COUNT", "EVT_MAIL_UPDATE_LIST", "EVT_MAIL_DETAIL", "EVT_MAIL_ATTACH", "EVT_MAIL_CEHCK_START",
      "EVT_MAIL_CEHCK_STOP", "EVT_MAIL_READ_ALL", "EVT_MAIL_CLEAR_ALL"}},
    {"EmailBoxController",
     {"EVT_EMAILBOX_FORGET_PWD", "EVT_EMAILBOX_RESET_PWD", "EVT_EMAILBOX_BIND_VERIFYCODE", "EVT_EMAILBOX_BIND",
      "EVT_EMAILBOX_UNBIND", "EVT_EMAILBOX_MODIFY_PWD"}},
    {"MobileController",
     {"EVT_MOBILE_BIND_VERIFYCODE", "EVT_MOBILE_BIND", "EVT_MOBILE_FINDPWD_VERIFYCODE", "EVT_MOBILE_FINDPWD",
      "EVT_MOBILE_RESETPWD"}},
    {"InnerLinkController", {"EVT_INNER_LINK", "EVT_CHECK_SCHEMES", "EVT_LINK_INFO"}},
    {"FamilyController",
     {"EVT_FAMILY", "EVT_FAMILY_CREATE", "EVT_FAMILY_MODIFY_INFO", "EVT_FAMILY_LIST_PAGE", "EVT_FAMILY_SHOP_EXCHANGE",
      "EVT_FAMILY_COPPER_EXCHANGE"}},
    {"NavPanelController", {"NTF_SHOW_MORE_MENU_RESULT"}},
    {"RealNameController", {"EVT_REALNAME", "EVT_REALNAME_AUTH"}},
    {"ActivityCenterController", {"NTF_GET_ACTIVITY_INFO", "EVT_ACTIVITY_LINKALIAS"}},
    {"ForceLookController", {"NTF_FORCE_LOOK_CHAT_RESULT", "NTF_CHANGEAVATAR_YES", "NTF_CHANGEAVATAR_NO"}},
    {"MagicBeanController", {"NTF_GET_MAGICBEAN_INFO", "NTF_UPDATE_MAGICBEAN_INFO"}},
    {"MammonController", {"EVT_MAMMON_CONFIG", "EVT_MAMMON_DEPOSIT", "EVT_MAMMON_DRAW", "EVT_MAMMON_RECORD"}},
    {"CompeteController",
     {"EVT_COMPETE_OPTION", "EVT_COMPETE_SCHEDULE", "EVT_COMPETE_RESULT", "EVT_COMPETE_BEKICKED",
      "EVT_LOCAL_COMPETE_GAME"}},
    {"AccountController",
     {"EVT_ACCOUNT_PRECHECK", "EVT_ACCOUNT_VERIFYCODE", "EVT_MOBILE_MODIFYPWD", "EVT_EMAILBOX_MODIFYPWD",
      "EVT_ACCOUNT_VERIFYMOBILE", "EVT_ACCOUNT_VERIFYEMAIL", "EVT_SELECT_VERIFYTYPE", "EVT_ACCOUNT_SETUPREFID"}},
    {"ReturnActivityController", {"EVT_RETURN_ACTIVITY", "EVT_RETURN_ACTIVITY_REWARD"}},
    {"ExclusiveGiftController", {"EVT_EXCLUSIVEGIFT_PRECHECK", "EVT_EXCLUSIVEGIFT_CONFIG", "EVT_EXCLUSIVEGIFT_REWARD"}},
    {"GameSurpriseGiftController", {"EVT_GAMESURPRISE_CONFIG", "EVT_GAMESURPRISE_REWARD"}},
    {"ScreenSecureController", {"EVT_SCREENSECURE_DISABLE", "EVT_SCREENSECURE_ENABLE"}},
    {"QuestionController", {"EVT_QUESTION_INFO", "EVT_QUESTION_AWARD"}, Quiet},
    {"ExperienceController", {"EVT_EXPMODE_INFO", "EVT_EXPMODE_REPORT"}},
    {"ShareController", {"EVT_SHARE_INFO", "NTF_SHARE_FAILED"}},
    {"FamilyRecruitController",
     {"EVT_FAMILYHORN_CFG", "EVT_FAMILYHORN_SAVE", "EVT_FAMILYHORN_SEND", "EVT_FAMILYHORN_INFO"}},
    {"DozezController",
     {"EVT_DOZEZ_CONFIG", "EVT_DOZEZ_LIGHT", "EVT_DOZEZ_RECORD", "NTF_DOZEZ_REWARD_ADD", "EVT_DOZEZ_BOX_CONFIG",
      "EVT_DOZEZ_BOX_REWARD"}},
};

// Keeps the lines that the log writes while it lives. An error among them fails the test.
class LogLines {
 public:
  // The callback holds a plain pointer to this object, which must therefore stay at its address
  // until the destructor removes the callback. The mutex member already makes the class impossible
  // to copy or move.
  LogLines() {
    engine::log::setObserver([this](engine::log::Level level, const std::string& line) {
      // Guards the vector, so that a line may arrive from another thread while `contains`
      // searches.
      const std::lock_guard lock(mutex_);
      // Records the failure without leaving the callback: the line is still stored, and the loop
      // over the events goes on, so one run can report several faulty handlers.
      if (level == engine::log::Level::Error) ADD_FAILURE() << "Logged error: " << line;
      lines_.push_back(line);
    });
  }
  // A destructor's body runs before its members are destroyed, so log lines written later can no
  // longer be pushed into a vector that is gone.
  ~LogLines() { engine::log::setObserver(nullptr); }

  bool contains(const std::string& line) const {
    const std::lock_guard lock(mutex_);
    // Compares whole lines. The observer must thus receive the bare message; a time or level put
    // in front of it would make the search fail.
    return std::ranges::find(lines_, line) != lines_.end();
  }

 private:
  // Mutable because `contains` is const and still has to lock.
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
};

// Brings the routes into the same form as `Row::events`, so that one vector comparison covers
// content, order and length, and a failure prints both lists. `emplace_back` constructs the string
// explicitly, which also accepts a string view.
std::vector<std::string> namesOf(const std::vector<EventRoute>& routes) {
  std::vector<std::string> names;
  for (const EventRoute& route : routes) names.emplace_back(route.name());
  return names;
}

using ControllerManagerTest = ControllerFixture;

TEST_F(ControllerManagerTest, EveryControllerTakesTheEventsOfItsRowInOrder) {
  for (const Row& row : Map) {
    // The first event stands for the row here; the loop at the end holds the others to the same
    // controller.
    const Controller* owner = app->controllerManager->controllerOf(row.events.front());
    // Stops the test, since `owner` is dereferenced next. Rows after the first one without a
    // controller are then not checked in that run.
    ASSERT_NE(owner, nullptr) << row.events.front();
    EXPECT_EQ(owner->name(), row.controller);
    // Fails on a missing, an extra or a misplaced event. Swapping EVT_SIGN and EVT_RESIGN in the
    // controller, for example, is reported here although both would still arrive.
    EXPECT_EQ(namesOf(owner->routes()), row.events) << row.controller;
    // The routes show only what a controller declares; this asks whom the manager actually picks.
    // Comparing addresses would reveal an event that another controller has taken over.
    for (const std::string& event : row.events) EXPECT_EQ(app->controllerManager->controllerOf(event), owner) << event;
  }
  // A name without a controller gives null, not a default controller, so whoever uses the result
  // has to check it first.
  EXPECT_EQ(app->controllerManager->controllerOf("EVT_NOBODY_HANDLES"), nullptr);
}

// Each event is dispatched with no payload, as by a view that has nothing to add: it reaches its controller, and no
// handler crashes or logs an error for the want of one. The quiet controllers' own tests show their events arriving.
TEST_F(ControllerManagerTest, EveryDispatchedEventArrivesAtItsController) {
  // One app serves the whole loop. Whatever an event leaves behind in the models is still there
  // for those after it, so reordering `Map` also changes the conditions under which the later
  // handlers run.
  for (const Row& row : Map) {
    for (const std::string& event : row.events) {
      // Built anew for each event, so that a match cannot stem from an earlier one. It lives to
      // the end of the loop body, past `settleHttp`, and so also catches errors logged while
      // replies are handled.
      const LogLines log;
      dispatch(event);
      // For the sign-in row this looks for "SignController::execute >>> EVT_SIGN". The search
      // comes before the network is settled, so the line must have been written by the time
      // `dispatch` returns.
      const bool logged = log.contains(std::string(row.controller) + "::execute >>> " + event);
      EXPECT_EQ(logged, row.execute == Execute::Logged) << event;
      // Lets requests started by this event finish now; a late reply could otherwise log its error
      // during the next event and point to the wrong handler.
      settleHttp();
    }
  }
}

}  // namespace
