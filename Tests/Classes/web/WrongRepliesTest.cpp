/*
 * Feeds replies of the wrong shape to a table of web operations and checks that the callback of
 * each still runs exactly once. The table wraps WebManager methods of differing signatures as
 * functions that take a counter, with empty values for ordinary parameters and a counting lambda
 * for the callback. For each shape the server gives the same reply to every request, the whole
 * table is sent, and the counters are read once the queue has drained. The recorded paths and
 * methods then show whether the table still covers the expected operations.
 */
#include <algorithm>
#include <set>
#include <span>

#include "Tests/support/WebFixture.h"
#include "web/results/Account.h"
#include "web/results/Activity.h"
#include "web/results/Compete.h"
#include "web/results/Dozez.h"
#include "web/results/Exchange.h"
#include "web/results/Family.h"
#include "web/results/FamilyHorn.h"
#include "web/results/FamilyWelfare.h"
#include "web/results/Gift.h"
#include "web/results/GuessCards.h"
#include "web/results/Invite.h"
#include "web/results/Login.h"
#include "web/results/Mail.h"
#include "web/results/Mammon.h"
#include "web/results/Member.h"
#include "web/results/MobileFee.h"
#include "web/results/MoreGames.h"
#include "web/results/Payment.h"
#include "web/results/Privy.h"
#include "web/results/Prop.h"
#include "web/results/Question.h"
#include "web/results/Rank.h"
#include "web/results/Register.h"
#include "web/results/Replay.h"
#include "web/results/Room.h"
#include "web/results/Rozaze.h"
#include "web/results/Shop.h"
#include "web/results/SignIn.h"
#include "web/results/Task.h"
#include "web/results/User.h"

namespace {

// Equals the number of entries in kSenders: three wrapped in Overload and 206 plain ones, each
// with a path of its own. A new operation needs an entry there and one more here; another overload
// for a path already in the table changes neither.
constexpr size_t kOperationCount = 209;
// Signed, because std::ranges::count returns a signed difference and EXPECT_EQ would otherwise
// compare signed with unsigned.
constexpr long kPostCount = 114;

// Makes the argument for one parameter of an operation. A callback keeps the reference to calls,
// so the counter has to live until the reply has been handled.
template <class Parameter>
Parameter argument(int& calls) {
  // A callback is recognised by the member type result_type, which std::function has and numbers
  // and strings lack. A record that gained such a member would be taken for a callback too. The
  // branch not chosen is dropped for each type, so an int need not be constructible from a lambda.
  if constexpr (requires { typename Parameter::result_type; }) {
    // One lambda fits the differing callback types, since a result such as LoginResult can be
    // passed as a const WebResult&. It ignores the content, so a failure counts just as a success
    // does.
    return [&calls](const WebResult&) { ++calls; };
  } else {
    // Gives 0, false, an empty string or an empty record, depending on the type. The flag that
    // follows the callback of doGetCharmConfig thus becomes false, which leaves that request in
    // the queue.
    return {};
  }
}

// Sends one operation with empty arguments, and a callback that counts its calls.
struct Sender {
  // Not explicit, so that kSenders can list bare member pointers. The parameter types are deduced
  // from the pointer, and std::decay_t turns a const std::string& into a std::string that
  // argument() can return by value; it lives until the call has returned. The lambda stores just
  // the member pointer and reads app when it runs, because the table is built before a test has
  // set up an app. The bool result is dropped: the test goes by the counters and the recorded
  // paths.
  template <class... Parameters>
  Sender(bool (WebManager::*operation)(Parameters...))
      : send([operation](int& calls) { (app->webManager->*operation)(argument<std::decay_t<Parameters>>(calls)...); }) {
  }

  // Hides the signature, so that methods with different parameters fit into one array. Each run is
  // a new request that adds to the counter it was given.
  std::function<void(int&)> send;
};

// Names one overload by its parameter types. &WebManager::doGetUserInfo alone stands for several
// functions, from which the constructor of Sender can't deduce its parameters; Overload<uint64_t,
// WebCallback<GetUserInfoResult>> picks the one that takes a single id. The types have to match
// the declaration exactly, const and & included.
template <class... Parameters>
using Overload = bool (WebManager::*)(Parameters...);

// One entry for each path, in the order of sending; the index of an entry is also that of its
// counter. One overload is enough where several share a path, as both forms of doQuickEnterRoom do
// with /quickenterroom/v2. A plain entry whose method gains an overload stops compiling until it
// is wrapped in Overload. A const method would not match the pointer type that Sender takes.
const Sender kSenders[] = {Overload<WebCallback<EnterRoomResult>>{&WebManager::doQuickEnterRoom},
                           Overload<uint64_t, WebCallback<GetUserInfoResult>>{&WebManager::doGetUserInfo},
                           Overload<uint64_t, WebCallback<GetGameInfoResult>>{&WebManager::doGetGameInfo},
                           &WebManager::doCommonLogin,
                           &WebManager::doGuestLogin,
                           &WebManager::doWeChatLogin,
                           &WebManager::doWeChatVerifyLogin,
                           &WebManager::doAppleLogin,
                           &WebManager::doHwLogin,
                           &WebManager::doVerifyTokenLogin,
                           &WebManager::doCheckLogin,
                           &WebManager::doRegisterVerifyCode,
                           &WebManager::doRegisterValidate,
                           &WebManager::doRegisterCommit,
                           &WebManager::doGuestUpgradeVerifyCode,
                           &WebManager::doGuestUpgradeValidate,
                           &WebManager::doGuestUpgradeCommit,
                           &WebManager::doGetRealNameInfo,
                           &WebManager::doAuthRealName,
                           &WebManager::doGetExperienceInfo,
                           &WebManager::doExperienceReport,
                           &WebManager::doAccountPrecheck,
                           &WebManager::doAccountSafetyVerifyCode,
                           &WebManager::doAccountSafetyVerify,
                           &WebManager::doAccountModifyPassword,
                           &WebManager::doAccountSetupRefId,
                           &WebManager::doGetEmailBoxBindVerifyCode,
                           &WebManager::doBindEmailBox,
                           &WebManager::doUnbindEmailBox,
                           &WebManager::doGetEmailBoxFindPWDVerifyCode,
                           &WebManager::doEmailBoxForgetPWD,
                           &WebManager::doEmailBoxResetPWD,
                           &WebManager::doGetMobileBindVerifyCode,
                           &WebManager::doBindMobile,
                           &WebManager::doGetMobileFindPWDVerifyCode,
                           &WebManager::doMobileFindPWD,
                           &WebManager::doMobileResetPWD,
                           &WebManager::doGetPlayerInfo,
                           &WebManager::doGetCreditConfig,
                           &WebManager::doGetCreditRecord,
                           &WebManager::doGetNameplateInfo,
                           &WebManager::doModifyFace,
                           &WebManager::doModifyNick,
                           &WebManager::doModifyGender,
                           &WebManager::doGetAddressCfg,
                           &WebManager::doPenalizeNick,
                           &WebManager::doPenalizeHead,
                           &WebManager::doFreezeUser,
                           &WebManager::doBannedUser,
                           &WebManager::doCommonEnterRoom,
                           &WebManager::doGetRoomInfo,
                           &WebManager::doFreeCharge,
                           &WebManager::doWinLessCheck,
                           &WebManager::doGetPrivyMoneyCommonConfig,
                           &WebManager::doGetPrivyCardCommonConfig,
                           &WebManager::doGetPrivyRuleConfig,
                           &WebManager::doGetPrivyDuelConfig,
                           &WebManager::doPrivyMoneyCreate,
                           &WebManager::doPrivyCardCreate,
                           &WebManager::doPrivyDuelCreate,
                           &WebManager::doJoinTablePrivy,
                           &WebManager::doWatchGamePrivy,
                           &WebManager::doGetPrivyRoomInfo,
                           &WebManager::doGetCompeteConfig,
                           &WebManager::doGetCompeteRecord,
                           &WebManager::doGetMobileFeeInfo,
                           &WebManager::doApplyMobileFee,
                           &WebManager::doJoinMobileFee,
                           &WebManager::doChangeTableMobileFee,
                           &WebManager::doGetMobileFeeRewardInfo,
                           &WebManager::doGetMobileFeeRewardInfoNew,
                           &WebManager::doGetMobileFeeReward,
                           &WebManager::doGetGameVideoList,
                           &WebManager::doGetGameVideo,
                           &WebManager::doGetVideoAbstract,
                           &WebManager::doAlipayAppGetOrder,
                           &WebManager::doAlipayGetOrder,
                           &WebManager::doAlipayWapGetOrder,
                           &WebManager::doPpGetOrder,
                           &WebManager::doLepayGetOrder,
                           &WebManager::doQQWalletGetOrder,
                           &WebManager::doWeChatGetOrder,
                           &WebManager::doHwGetOrder,
                           &WebManager::doUniversalGetOrder,
                           &WebManager::doHwPayCallback,
                           &WebManager::doPurchaseDeliver,
                           &WebManager::doAppStoreDeliver,
                           &WebManager::doGetDiscounts,
                           &WebManager::doCheckFirstCharge,
                           &WebManager::doGetBrokenChargeInfo,
                           &WebManager::doGetShopInfo,
                           &WebManager::doShopbuyItem,
                           &WebManager::doShopbuyVipItem,
                           &WebManager::doOfflineBuy,
                           &WebManager::doGetMemberInfo,
                           &WebManager::doGetMemberConfig,
                           &WebManager::doGetMemberAwardInfo,
                           &WebManager::doGetMemberExperience,
                           &WebManager::doGetMemberTryOut,
                           &WebManager::doGetMemberTryOutReward,
                           &WebManager::doGetPropsDataInfo,
                           &WebManager::doUseProp,
                           &WebManager::doPausePropTimes,
                           &WebManager::doEscapeClear,
                           &WebManager::doScoreClear,
                           &WebManager::doRecordClear,
                           &WebManager::doGetPropConfig,
                           &WebManager::doGetPropCostConfig,
                           &WebManager::doGetCharmConfig,
                           &WebManager::doGetExchangeConfig,
                           &WebManager::doGetMoneyExchangeInfo,
                           &WebManager::doExchangeTicket,
                           &WebManager::doSecretShopExchangeItem,
                           &WebManager::doExchangeAgain,
                           &WebManager::doGetExchangeRewardInfo,
                           &WebManager::doGetExchangeDetailInfo,
                           &WebManager::doGetExchangeFeeRecord,
                           &WebManager::doGetExchangeCodeVerify,
                           &WebManager::doGetExchangeCodeConfirm,
                           &WebManager::doGetTaskInfo,
                           &WebManager::doGetVipTaskInfo,
                           &WebManager::doGetTaskReward,
                           &WebManager::doGetVipTaskReward,
                           &WebManager::doGetFreeMoney,
                           &WebManager::doGetShareRewards,
                           &WebManager::doGetChargeRewards,
                           &WebManager::doGoodCommon,
                           &WebManager::doGetFreeMoneyBrokeCfg,
                           &WebManager::doGetFreeMoneyBrokeReward,
                           &WebManager::doGetInviteInfo,
                           &WebManager::doGetInviteReward,
                           &WebManager::doGetInviteShareInfo,
                           &WebManager::doGetInviteStatus,
                           &WebManager::doGetBeInviteReward,
                           &WebManager::doGetReturnActivityCfg,
                           &WebManager::doGetReturnActivityReward,
                           &WebManager::doGetExclusiveGiftCheck,
                           &WebManager::doGetExclusiveGiftConfig,
                           &WebManager::doGetExclusiveGiftReward,
                           &WebManager::doGameSurpriseConfig,
                           &WebManager::doGameSurpriseReward,
                           &WebManager::doGetApplyMagicBeanInfo,
                           &WebManager::doGetUpdateMagicBeanInfo,
                           &WebManager::doGetSignInfo,
                           &WebManager::doSign,
                           &WebManager::doResign,
                           &WebManager::doQuestionInfo,
                           &WebManager::doQuestionAward,
                           &WebManager::doGuessCardsConfig,
                           &WebManager::doGuessCardsInput,
                           &WebManager::doGetRozazeConfig,
                           &WebManager::doGetRozazePa,
                           &WebManager::doGetRozazeRecord,
                           &WebManager::doGetMammonConfig,
                           &WebManager::doMammonDeposit,
                           &WebManager::doMammonDraw,
                           &WebManager::doGetMammonRecord,
                           &WebManager::doGetDozezConfig,
                           &WebManager::doGetDozezLight,
                           &WebManager::doGetDozezBoxConfig,
                           &WebManager::doGetDozezBoxReward,
                           &WebManager::doGetDozezRecord,
                           &WebManager::doGetMoreGameInfo,
                           &WebManager::doGetSecretTasks,
                           &WebManager::doAttachedGameConfig,
                           &WebManager::doAttachedGameOpen,
                           &WebManager::doAttachedGameCheck,
                           &WebManager::doAttachedGameAccessToken,
                           &WebManager::doGetFamilyInfo,
                           &WebManager::doGetFamilyListInfo,
                           &WebManager::doGetFamilyMemberList,
                           &WebManager::doGetFamilyLog,
                           &WebManager::doCreateFamily,
                           &WebManager::doJoinFamily,
                           &WebManager::doFamilyInvite,
                           &WebManager::doBuyFamilyInvite,
                           &WebManager::doQuitFamily,
                           &WebManager::doKickFamily,
                           &WebManager::doFamilyManagerGrant,
                           &WebManager::doFamilyManagerRevoke,
                           &WebManager::doFamilyTransfer,
                           &WebManager::doFamilyUntransfer,
                           &WebManager::doDissolveFamily,
                           &WebManager::doUndissolveFamily,
                           &WebManager::doScaleUpFamily,
                           &WebManager::doModifyFamilyInfo,
                           &WebManager::doModifyFamilyNotice,
                           &WebManager::doFamilyWelfareInfo,
                           &WebManager::doFamilyWelfareCondition,
                           &WebManager::doFamilyWelfareReward,
                           &WebManager::doGetFamilyExchangeCfg,
                           &WebManager::doGetFamilyExchangeShop,
                           &WebManager::doFamilyExchangeProp,
                           &WebManager::doFamilyExchangeCopper,
                           &WebManager::doFamilyHornCfg,
                           &WebManager::doFamilyHornSave,
                           &WebManager::doFamilyHornSend,
                           &WebManager::doFamilyHornInfo,
                           &WebManager::doGetMailAbstract,
                           &WebManager::doGetMailList,
                           &WebManager::doGetMailDetail,
                           &WebManager::doGetMailAttach,
                           &WebManager::doReadMailAttachAll,
                           &WebManager::doDeleteMailReadAll,
                           &WebManager::doGetRankInfo,
                           &WebManager::doGetMobileFeeRankInfo,
                           &WebManager::doGetActivityCenter,
                           &WebManager::doGetShareInfo,
                           &WebManager::doPromotionReport};

// The keys under which some reply has a list or an object, and the ones that are read in some special way.
constexpr const char* kOuterKeys[] = {"activityinfo",
                                      "alltasklist",
                                      "attach",
                                      "awardinfolist",
                                      "awards",
                                      "benkoinfolist",
                                      "boxinfolist",
                                      "btmoneys",
                                      "cardlist",
                                      "cfg",
                                      "charmlist",
                                      "choicelist",
                                      "conditioninfo",
                                      "config",
                                      "connsvrd",
                                      "content",
                                      "cost",
                                      "costinfolist",
                                      "creditrecord",
                                      "data",
                                      "detail",
                                      "erroptions",
                                      "exchangeconfig",
                                      "exchangerecordlist",
                                      "extrarewardlist",
                                      "familylist",
                                      "familyrecord",
                                      "familyshoplist",
                                      "frees",
                                      "gameinfo",
                                      "grades",
                                      "hallshowinfo",
                                      "info",
                                      "inviteinfo",
                                      "invitelist",
                                      "limitinfo",
                                      "list",
                                      "matchinfo",
                                      "memberinfo",
                                      "memberlist",
                                      "moneycfg",
                                      "moneylist",
                                      "more_gameinfocfg",
                                      "multiplelist",
                                      "myfamily",
                                      "nameplateinfo",
                                      "options",
                                      "orders",
                                      "playinfo",
                                      "playinfolist",
                                      "plays",
                                      "presentlist",
                                      "propinfolist",
                                      "proplist",
                                      "props",
                                      "ranktype",
                                      "realnameinfo",
                                      "record",
                                      "records",
                                      "reward",
                                      "rewardlist",
                                      "rewards",
                                      "roominfo",
                                      "rooms",
                                      "rulelist",
                                      "scale",
                                      "schedule",
                                      "signinfo",
                                      "smallgame",
                                      "steprewardlist",
                                      "taskinfolist",
                                      "tasks",
                                      "ticketcfg",
                                      "userinfo",
                                      "users",
                                      "vipinfo"};
// Members for the object inside a list, used by the last shape alone. Seven of the sixteen, such
// as content and roominfo, are outer keys as well; the other nine, such as award and tasklist, are
// not.
constexpr const char* kInnerKeys[] = {"award",  "condition", "content",    "cost",    "extra", "firstreward",
                                      "game",   "guesscard", "hidedetail", "options", "point", "props",
                                      "reward", "roominfo",  "schedule",   "tasklist"};

// Builds the inside of a JSON object with the same value under each key: the keys a and b with the
// value 7 give "a":7,"b":7. The braces are left to the caller, which can put members of its own in
// front. The value goes in as it stands, so it has to be JSON already and a text must bring its
// own quotes. Keys aren't escaped, and no keys give an empty string.
std::string membersOf(std::span<const char* const> keys, const std::string& value) {
  std::string members;
  // The loop variable is a std::string made from the char pointer; with a bare pointer the first +
  // would add two pointers and not compile. members is empty just for the first key, which
  // therefore gets no comma.
  for (const std::string key : keys) members += (members.empty() ? "\"" : ",\"") + key + "\":" + value;
  return members;
}

}  // namespace

// The parameter is the JSON text to put under the keys, not a parsed value. The counts of paths
// and methods rely on a server that starts each shape with no requests recorded.
class WrongReplies : public WebFixture, public testing::WithParamInterface<std::string> {};

// Checks how often a callback runs and not what it receives, so a shape may end as a success in
// one operation and as a failure in another.
TEST_P(WrongReplies, EveryOperationCallsBackExactlyOnce) {
  // The envelope is sound, with code 0, so what is wrong lies in the members behind it. The reply
  // holds all outer keys at once, so the test need not know which operation reads which. With the
  // shape null it begins {"code": 0, "hasfamily": true,"activityinfo":null. The comma after true
  // is written here, so the list of keys must not be empty.
  server.replyToOthers(R"({"code": 0, "hasfamily": true,)" + membersOf(kOuterKeys, GetParam()) + "}");
  // Starts with a zero for each sender. The lambdas hold references into this vector until their
  // replies are in, so it gets its full size at once and must not grow: a reallocation would leave
  // them pointing at freed memory.
  std::vector<int> calls(std::size(kSenders));
  // Each entry has a slot of its own, so the index that the matcher reports on a failure leads
  // straight to the line in kSenders.
  for (size_t i = 0; i < calls.size(); ++i) kSenders[i].send(calls[i]);
  // Has to come before the checks: until it returns, counters may still be 0 and later requests
  // may not have reached the server.
  finishHttpRequests();

  // A 0 is a reply that was swallowed, a 2 one that was reported twice, perhaps as a result and
  // then as a failure. A check of the sum would miss the pair, since 0 and 2 add up to what two
  // correct calls give.
  EXPECT_THAT(calls, testing::Each(1));
  // Kept in a local, because the two iterators below have to belong to the same vector.
  const std::vector<std::string> paths = server.paths();
  // The table has as many entries as there must be distinct paths, so no two may share one. An
  // entry that is listed twice in place of another still counts its callbacks correctly, but gives
  // 208 here. The parentheses matter: with braces, std::set would hold the two iterators and have
  // a size of 2.
  EXPECT_EQ(std::set(paths.begin(), paths.end()).size(), kOperationCount);
  // 116 of the 213 methods post; three operations have seven methods between them, and two of those seven post.
  const auto requests = server.requests();
  // Counts requests, not paths. An operation that moves from GET to POST keeps its path and its
  // single callback, so this is the one check here that would notice.
  EXPECT_EQ(std::ranges::count(requests, "POST", &LoopbackHttpServer::Request::method), kPostCount);
}

// Six shapes make six tests, which GoogleTest numbers from 0 in this order. The first three put a
// plain value where a list or an object is expected; 1e300 is valid JSON but far beyond a 64-bit
// integer. The mixed list has entries of five kinds where a reply would have one. In the object,
// the key is too large for a signed 64-bit number, and -2147483648 is the lowest 32-bit one. The
// last is a proper list of one object and goes wrong one level further down, with a 7 under each
// inner key.
INSTANTIATE_TEST_SUITE_P(Shapes, WrongReplies,
                         testing::Values("null", "1e300", R"("text")", R"([1, "a", null, [[]], {}])",
                                         R"({"99999999999999999999": [], "game": -2147483648, "point": 1})",
                                         "[{" + membersOf(kInnerKeys, "7") + "}]"));
