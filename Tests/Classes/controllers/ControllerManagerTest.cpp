#include "controllers/ControllerManager.h"

#include "Tests/support/ControllerFixture.h"
#include "controllers/Controller.h"

namespace {

struct Row {
  const char* controller;
  std::vector<std::string> events;
};

// The event map, in its order. A controller takes these events and no others.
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
    {"MobileFeeController", {"EVT_MOBILEFEE_INFO", "EVT_JOIN_MOBILEFEE", "EVT_APPLY_MOBILEFEE", "EVT_MOBILEFEE_CHANGE", "EVT_GAME_TO_MOBILEFEE"}},
    {"TableController", {"EVT_START", "RLT_START", "NTF_START", "EVT_AUTO_START", "EVT_AUTO_CHANGE", "EVT_GOTO_OFFLINE"}},
    {"MenuOptionController",
     {"EVT_GAMEMENU_CONFIG", "EVT_GAMEMENU_CREATE", "EVT_GAMEMENU_RESET", "EVT_MENUOPT_CLICK", "EVT_MENUOPT_ENABLE",
      "EVT_MENUOPT_DISABLE", "EVT_MENUOPT_COOL"}},
    {"ChatController", {"RLT_CUTOM_CHAT", "RLT_CHAT_PROP", "NTF_CUSTOM_CHAT", "RLT_REPORT_CHAT", "NTF_REPORT_CHAT", "NTF_BAN_CHAT", "EVT_GET_CHARM_CONFIG"}},
    {"PropsDataController", {"NTF_GET_INT_EXP_INFO", "USE_INT_EXP", "DDZ_USE_INT_EXP", "NTF_DECREASE_EXP", "NTF_INCREASE_EXP", "EVT_USE_PROP", "EVT_USE_ESCAPECLEAR_PROP", "EVT_USE_SCORECLEAR_PROP", "EVT_USE_RECORDCLEAR_PROP", "EVT_PAUSE_PROP_TIME", "EVT_PROP_COST_CONFIG", "EVT_GET_PROP_CONFIG"}},
    {"CommonErrorController", {"EVT_COMMON_ERROR", "EVT_FROZEN_ERROR"}},
    {"ManagerController", {"EVT_MANAGER_MUTE", "EVT_MANAGER_FROZEN", "EVT_MANAGER_HEAD", "NTF_PROHIBIT_CHAT", "NTF_FROZEN_ACCOUNT", "RLT_PROHIBIT_CHAT", "RLT_FROZEN_ACCOUNT", "EVT_MANAGER_NICK"}},
    {"OfflineBuyController", {"EVT_OFFLINE_BUY"}},
    {"OfflinePropController", {"EVT_OFFLINE_PROP_USE"}},
    {"RedBagController", {"NTF_NEW_RED_BAG", "EVT_GRAB_RED_BAG", "NTF_GRAB_RED_BAG"}},
    {"EmailBoxController", {"EVT_EMAILBOX_FORGET_PWD", "EVT_EMAILBOX_RESET_PWD", "EVT_EMAILBOX_BIND_VERIFYCODE", "EVT_EMAILBOX_BIND", "EVT_EMAILBOX_UNBIND", "EVT_EMAILBOX_MODIFY_PWD"}},
    {"MobileController", {"EVT_MOBILE_BIND_VERIFYCODE", "EVT_MOBILE_BIND", "EVT_MOBILE_FINDPWD_VERIFYCODE", "EVT_MOBILE_FINDPWD", "EVT_MOBILE_RESETPWD"}},
    {"InnerLinkController", {"EVT_INNER_LINK", "EVT_CHECK_SCHEMES", "EVT_LINK_INFO"}},
    {"NavPanelController", {"NTF_SHOW_MORE_MENU_RESULT"}},
    {"RealNameController", {"EVT_REALNAME", "EVT_REALNAME_AUTH"}},
    {"ForceLookController", {"NTF_FORCE_LOOK_CHAT_RESULT", "NTF_CHANGEAVATAR_YES", "NTF_CHANGEAVATAR_NO"}},
    {"CompeteController", {"EVT_COMPETE_OPTION", "EVT_COMPETE_SCHEDULE", "EVT_COMPETE_RESULT", "EVT_COMPETE_BEKICKED", "EVT_LOCAL_COMPETE_GAME"}},
    {"HornController",
     {"NTF_USE_HORN_RESULT", "EVT_OPEN_HORN", "NTF_NEW_HORN", "EVT_HORN_PLAYER_INFO", "NTF_HORN_ACTIVITY"}},
    {"AccountController",
     {"EVT_ACCOUNT_PRECHECK", "EVT_ACCOUNT_VERIFYCODE", "EVT_MOBILE_MODIFYPWD", "EVT_EMAILBOX_MODIFYPWD",
      "EVT_ACCOUNT_VERIFYMOBILE", "EVT_ACCOUNT_VERIFYEMAIL", "EVT_SELECT_VERIFYTYPE", "EVT_ACCOUNT_SETUPREFID"}},
    {"ScreenSecureController", {"EVT_SCREENSECURE_DISABLE", "EVT_SCREENSECURE_ENABLE"}},
    {"ExperienceController", {"EVT_EXPMODE_INFO", "EVT_EXPMODE_REPORT"}},
    {"ShareController", {"EVT_SHARE_INFO", "NTF_SHARE_FAILED"}},
    {"FamilyRecruitController", {"EVT_FAMILYHORN_CFG", "EVT_FAMILYHORN_SAVE", "EVT_FAMILYHORN_SEND", "EVT_FAMILYHORN_INFO"}},
    {"MemberController",
     {"EVT_GET_MEMBER_INFO", "EVT_GET_MEMBER_CONFIG", "EVT_GET_MEMBER_AWARD_INFO", "EVT_GET_MEMBER_EXPERIENCE",
      "EVT_GET_MEMBER_TRYOUT", "EVT_GET_MEMBER_TRYOUT_REWARD"}},
    {"MailController",
     {"EVT_MAIL_UPDATE_COUNT", "EVT_MAIL_UPDATE_LIST", "EVT_MAIL_DETAIL", "EVT_MAIL_ATTACH", "EVT_MAIL_READ_ALL",
      "EVT_MAIL_CLEAR_ALL", "EVT_MAIL_CEHCK_START", "EVT_MAIL_CEHCK_STOP"}},
    {"TaskController", {"EVT_TASK", "EVT_TASK_UPDATE"}},
    {"FreeMoneyController",
     {"NTF_GET_FREE_MONEY", "NTF_GET_FREEMONEY_SILENT", "NTF_GET_CHARGEREWARD_MONEY", "NTF_GET_SHAREREWARD_MONEY",
      "NTF_GET_SHAREREWARD_EXIT", "NTF_GET_GOODCOMMON_MONEY", "EVT_FREEMONEY_BROKE_REWARD", "EVT_BROKEN_INVITE"}},
    {"BrokenChargeController", {"NTF_GET_BROKEN_CHARGE_INFO"}},
    {"RankInfoController",
     {"EVT_GET_RANK_INFO", "EVT_GET_RANK_PAGE_INFO", "EVT_GET_MOBILEFEE_RANK_INFO", "EVT_RANK_PLAYER_INFO"}},
    {"SignController", {"EVT_GET_SIGNINFO", "EVT_SIGN", "EVT_RESIGN"}},
    {"RozazeController",
     {"EVT_ROZAZE_CONFIG", "EVT_ROZAZE_ROZAZE", "EVT_ROZAZE_AUTO", "EVT_ROZAZE_RECORD", "NTF_ROZAZE_ADD"}},
    {"MammonController", {"EVT_MAMMON_CONFIG", "EVT_MAMMON_DEPOSIT", "EVT_MAMMON_DRAW", "EVT_MAMMON_RECORD"}},
    {"GuessCardsController", {"EVT_GUESS_CARDS_CONFIG", "EVT_GUESS_CARDS_CHECK", "EVT_GUESS_CARDS_INPUT"}},
    {"MagicBeanController", {"NTF_GET_MAGICBEAN_INFO", "NTF_UPDATE_MAGICBEAN_INFO"}},
    {"ActivityCenterController", {"NTF_GET_ACTIVITY_INFO", "EVT_ACTIVITY_LINKALIAS"}},
    {"MoreGameController", {"EVT_GET_MOREGAME_INFO", "EVT_GET_SECRET_TASKS"}},
    {"ExclusiveGiftController", {"EVT_EXCLUSIVEGIFT_PRECHECK", "EVT_EXCLUSIVEGIFT_CONFIG", "EVT_EXCLUSIVEGIFT_REWARD"}},
    {"GameSurpriseGiftController", {"EVT_GAMESURPRISE_CONFIG", "EVT_GAMESURPRISE_REWARD"}},
    {"QuestionController", {"EVT_QUESTION_INFO", "EVT_QUESTION_AWARD"}},
    {"InviteController",
     {"EVT_INVITE_INFO", "EVT_INVITE_REWARD", "EVT_INVITE_STATUS", "EVT_BE_INVITED_REWARD_CODE", "EVT_BE_INVITED_REWARD",
      "EVT_INVITED_CUMULATE"}},
    {"ReturnActivityController", {"EVT_RETURN_ACTIVITY", "EVT_RETURN_ACTIVITY_REWARD"}},
    {"DozezController",
     {"EVT_DOZEZ_CONFIG", "EVT_DOZEZ_LIGHT", "NTF_DOZEZ_REWARD_ADD", "EVT_DOZEZ_BOX_CONFIG", "EVT_DOZEZ_BOX_REWARD",
      "EVT_DOZEZ_RECORD"}},
};

using ControllerManagerTest = ControllerFixture;

TEST_F(ControllerManagerTest, EveryEventOfTheMapReachesItsController) {
  for (const Row& row : Map) {
    const Controller* owner = nullptr;
    for (const std::string& event : row.events) {
      const Controller* controller = app->controllerManager->controllerOf(event);
      ASSERT_NE(controller, nullptr) << event;
      EXPECT_EQ(controller->name(), row.controller) << event;
      owner = controller;
    }
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(owner->routes().size(), row.events.size()) << row.controller;
  }
  EXPECT_EQ(app->controllerManager->controllerOf("EVT_NOBODY_HANDLES"), nullptr);
}

}  // namespace
