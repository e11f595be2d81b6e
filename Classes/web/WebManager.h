/*
 * Gives the program one object through which it asks the web server for everything from logins to
 * rank lists. An operation pairs its arguments with field names in a WebVariables and passes it,
 * with the callback, to the private get or post, under a command type that fixes the path and the
 * result. The request leaves through proxy_, which later has the command deliver the reply to the
 * callback. Result types are only forward declared here, so a caller needs the result's own header
 * before its callback can read a field. Where one call needs a token from another's reply, the
 * caller carries it over.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "web/WebProxy.h"
#include "web/WebResult.h"
#include "web/results/Forward.h"

// An incomplete type is enough here even for the by-value parameters of get, post and
// appendEnviromentVariables, since they are only declared. The sources that define or call them
// need the full class.
class WebVariables;
// Declared without its values, which works because a scoped enum has the underlying type int
// unless told otherwise. The full definition must keep that type, or the two declarations
// conflict.
enum class ATTACHEDGAMETYPE;
struct QVFAMILYINFO;
struct QVGUESSINPUT;
struct QVMAMMONDEPOSIT;
struct QVPRIVYGAME;
struct QVRULEDATA;

// The one front of the web API. Each operation sends its request and calls back exactly once, on the main thread; when
// no usable reply comes, with the code WebResult::kNetworkFailure. Requests go out in order, except that `immediate`
// lets one pass the queue. An operation answers false, and never calls back, only before initialize().
//
// A caller includes the results of the family that it uses. The family's requests are in the like-named source file of
// operations/.
class WebManager {
 public:
  // Restores the session of the last run, then resets.
  void initialize();
  // Points later requests at the current server host.
  void reset();

  const std::string& getDeviceId() const { return deviceId_; }
  // Only stores the id and sends nothing. WebProxy::send encodes a request's form before it
  // returns, so requests already handed over keep the id they were built with.
  void setDeviceId(std::string deviceId) { deviceId_ = std::move(deviceId); }

  // Logging in: results/Login.h
  bool doCommonLogin(std::string_view user, std::string_view password, WebCallback<LoginResult> done);
  bool doGuestLogin(WebCallback<LoginResult> done);
  bool doWeChatLogin(std::string_view openid, std::string_view refreshtoken, WebCallback<LoginResult> done);
  bool doWeChatVerifyLogin(std::string_view verifytoken, WebCallback<LoginResult> done);
  bool doAppleLogin(std::string_view user, std::string_view authorizationcode, std::string_view identitytoken,
                    WebCallback<LoginResult> done);
  // Nine views in a row have one type, so the compiler cannot notice two that change places. Note
  // that openid stands seventh here but first in doWeChatLogin.
  bool doHwLogin(std::string_view appid, std::string_view cpid, std::string_view playerid, std::string_view playerlevel,
                 std::string_view playerssign, std::string_view ts, std::string_view openid,
                 std::string_view openidsign, std::string_view accesstoken, WebCallback<LoginResult> done);
  // The id is unsigned and 64 bits wide. An int of -1 passed by mistake converts silently to
  // 18446744073709551615, and keeping an id in an int first can cut off its upper half.
  bool doVerifyTokenLogin(uint64_t userid, std::string_view verifytoken, WebCallback<LoginResult> done);
  // Unlike the logins above it answers with the bare WebResult, so the callback learns the code,
  // the reason and the error details but gets no LoginResult.
  bool doCheckLogin(WebCallback<> done);

  // Registration, real names and the time allowed without one: results/Register.h
  bool doRegisterVerifyCode(std::string_view mobile, WebCallback<> done);
  bool doRegisterValidate(std::string_view mobile, std::string_view password, std::string_view verifycode,
                          WebCallback<RegisterValidateResult> done);
  // The authcode is text here, while doEmailBoxResetPWD and doMobileResetPWD take theirs as an
  // int. The name comes before the id.
  bool doRegisterCommit(std::string_view mobile, std::string_view authcode, std::string_view name, std::string_view id,
                        WebCallback<> done);
  bool doGuestUpgradeVerifyCode(std::string_view mobile, WebCallback<> done);
  bool doGuestUpgradeValidate(std::string_view mobile, std::string_view password, std::string_view verifycode,
                              WebCallback<GuestUpgradeValidateResult> done);
  bool doGuestUpgradeCommit(std::string_view mobile, std::string_view authcode, std::string_view name,
                            std::string_view id, WebCallback<> done);
  bool doGetRealNameInfo(WebCallback<RealNameInfoResult> done);
  // The id comes before the name, the reverse of doRegisterCommit and doGuestUpgradeCommit. Both
  // are views, so swapped arguments compile and the name would go out as the id.
  bool doAuthRealName(std::string_view id, std::string_view name, WebCallback<RealNameAuthResult> done);
  bool doGetExperienceInfo(WebCallback<ExperienceInfoResult> done);
  bool doExperienceReport(int exptime, WebCallback<ExperienceReportResult> done);

  // Account safety, e-mail and phone, forgotten passwords: results/Account.h
  bool doAccountPrecheck(int action, WebCallback<AccountPrecheckResult> done);
  // Part of a chain that the caller has to carry. The reply to doAccountPrecheck can hold a
  // verifytoken, which goes into this call and, with the code, into doAccountSafetyVerify. The
  // reply to that one brings the safetytoken that the password, reference id, e-mail and phone
  // operations below ask for.
  bool doAccountSafetyVerifyCode(int verifytype, std::string_view verifytoken,
                                 WebCallback<AccountVerifyCodeResult> done);
  bool doAccountSafetyVerify(std::string_view verifycode, std::string_view verifytoken,
                             WebCallback<AccountVerifyResult> done);
  bool doAccountModifyPassword(std::string_view password, std::string_view safetytoken, WebCallback<> done);
  bool doAccountSetupRefId(std::string_view refid, std::string_view password, std::string_view safetytoken,
                           WebCallback<> done);
  bool doGetEmailBoxBindVerifyCode(std::string_view email, std::string_view safetytoken,
                                   WebCallback<EmailBoxVerifyCodeResult> done);
  bool doBindEmailBox(std::string_view email, std::string_view verifycode, std::string_view safetytoken,
                      WebCallback<EmailBoxBindValidateResult> done);
  bool doUnbindEmailBox(std::string_view safetytoken, WebCallback<> done);
  // The find-password calls take no safetytoken. They are tied together by the address and by the
  // authcode, which the reply to doEmailBoxForgetPWD brings and doEmailBoxResetPWD takes.
  bool doGetEmailBoxFindPWDVerifyCode(std::string_view emailbox, WebCallback<EmailBoxVerifyCodeResult> done);
  bool doEmailBoxForgetPWD(std::string_view emailbox, std::string_view verifycode,
                           WebCallback<EmailBoxFindPWDResult> done);
  bool doEmailBoxResetPWD(std::string_view emailbox, int authcode, std::string_view newpwd, WebCallback<> done);
  bool doGetMobileBindVerifyCode(std::string_view mobile, std::string_view safetytoken, WebCallback<> done);
  bool doBindMobile(std::string_view mobile, std::string_view verifycode, std::string_view safetytoken,
                    WebCallback<MobileBindValidateResult> done);
  // The phone runs through the same three steps, with doMobileFindPWD bringing the authcode for
  // doMobileResetPWD.
  bool doGetMobileFindPWDVerifyCode(std::string_view telnum, WebCallback<MobileVerifyCodeResult> done);
  bool doMobileFindPWD(std::string_view telnum, std::string_view verifycode, WebCallback<MobileFindPWDResult> done);
  bool doMobileResetPWD(std::string_view telnum, int authcode, std::string_view newpwd, WebCallback<> done);

  // Profiles, credit and penalties: results/User.h
  bool doGetUserInfo(const std::vector<uint64_t>& userids, WebCallback<GetUserInfoResult> done);
  // For one user. In a call such as doGetUserInfo({7}, done) the braced single id also selects
  // this overload, because turning 7 into an integer ranks above building a vector; {7, 8} selects
  // the vector one.
  bool doGetUserInfo(uint64_t userid, WebCallback<GetUserInfoResult> done);
  bool doGetGameInfo(const std::vector<uint64_t>& userids, WebCallback<GetGameInfoResult> done);
  bool doGetGameInfo(uint64_t userid, WebCallback<GetGameInfoResult> done);
  bool doGetPlayerInfo(uint64_t userid, WebCallback<GetPlayerInfoResult> done);
  bool doGetCreditConfig(WebCallback<GetCreditConfigResult> done);
  bool doGetCreditRecord(WebCallback<GetCreditRecordResult> done);
  // `immediate` has no default in the public operations, so each caller decides whether the
  // request may pass the queue.
  bool doGetNameplateInfo(WebCallback<GetNameplateInfoResult> done, bool immediate);
  bool doModifyFace(std::string_view avatar, WebCallback<ModifyFaceResult> done);
  bool doModifyNick(std::string_view nick, int cost, WebCallback<ModifyNickResult> done);
  bool doModifyGender(int gender, WebCallback<ModifyGenderResult> done);
  bool doGetAddressCfg(WebCallback<GetAddressResult> done);
  bool doPenalizeNick(uint64_t userid, WebCallback<ViolationsResult> done);
  bool doPenalizeHead(uint64_t userid, WebCallback<ViolationsResult> done);
  bool doFreezeUser(uint64_t userid, WebCallback<ViolationsResult> done);
  bool doBannedUser(uint64_t userid, WebCallback<ViolationsResult> done);

  // Rooms: results/Room.h
  bool doQuickEnterRoom(WebCallback<EnterRoomResult> done);
  // A lone int means the play type here but the room in doCommonEnterRoom. To name a room with the
  // quick form, give both: doQuickEnterRoom(2, 30, done) asks for play type 2 and room 30.
  bool doQuickEnterRoom(int playtype, WebCallback<EnterRoomResult> done);
  bool doQuickEnterRoom(int playtype, int roomid, WebCallback<EnterRoomResult> done);
  bool doCommonEnterRoom(int roomid, WebCallback<EnterRoomResult> done);
  bool doGetRoomInfo(WebCallback<GetRoomInfoResult> done);
  bool doFreeCharge(WebCallback<FreeChargeResult> done);
  bool doWinLessCheck(WebCallback<WinlessCheckResult> done);

  // Private tables: results/Privy.h
  bool doGetPrivyMoneyCommonConfig(WebCallback<PrivyMoneyCommonConfigResult> done);
  bool doGetPrivyCardCommonConfig(WebCallback<PrivyCardCommonConfigResult> done);
  bool doGetPrivyRuleConfig(int privytype, int playtype, WebCallback<PrivyRuleConfigResult> done);
  bool doGetPrivyDuelConfig(WebCallback<PrivyDuelConfigResult> done);
  // The same QVPRIVYGAME serves money and card tables, so the operation that is called decides
  // which kind is asked for. The duel form takes no record at all.
  bool doPrivyMoneyCreate(const QVPRIVYGAME& game, WebCallback<PrivyMoneyCreateResult> done);
  bool doPrivyCardCreate(const QVPRIVYGAME& game, WebCallback<PrivyCardCreateResult> done);
  bool doPrivyDuelCreate(WebCallback<PrivyDuelCreateResult> done);
  bool doJoinTablePrivy(int privyid, WebCallback<PrivyJoinTableResult> done);
  bool doWatchGamePrivy(int privyid, WebCallback<PrivyWatchGameResult> done);
  bool doGetPrivyRoomInfo(int privyid, WebCallback<PrivyRoomInfoResult> done);

  // Competitions: results/Compete.h
  bool doGetCompeteConfig(WebCallback<CompeteConfigResult> done);
  bool doGetCompeteRecord(WebCallback<CompeteRecordResult> done);

  // The match for phone credit: results/MobileFee.h
  bool doGetMobileFeeInfo(WebCallback<MobileFeeInfoResult> done);
  bool doApplyMobileFee(WebCallback<MobileFeeApplyResult> done);
  bool doJoinMobileFee(WebCallback<MobileFeeJoinResult> done);
  bool doChangeTableMobileFee(WebCallback<MobileFeeChangeTableResult> done);
  bool doGetMobileFeeRewardInfo(int page, WebCallback<MobileFeeRewardInfoResult> done);
  bool doGetMobileFeeRewardInfoNew(int page, WebCallback<MobileFeeRewardInfoNewResult> done);
  bool doGetMobileFeeReward(std::string_view mobile, std::string_view orderid,
                            WebCallback<MobileFeeExchangeResult> done);

  // Replays: results/Replay.h
  bool doGetGameVideoList(WebCallback<GetGameVideoListResult> done);
  bool doGetGameVideo(std::string_view playbackid, WebCallback<GetGameVideoResult> done);
  bool doGetVideoAbstract(std::string_view playbackid, WebCallback<GetVideoAbstractResult> done);

  // Paying with real money: results/Payment.h
  bool doAlipayAppGetOrder(std::string_view productid, std::string_view scene,
                           WebCallback<AlipayAppGetOrderResult> done);
  bool doAlipayGetOrder(std::string_view productid, std::string_view scene, WebCallback<AlipayGetOrderResult> done);
  bool doAlipayWapGetOrder(std::string_view productid, std::string_view scene,
                           WebCallback<AlipayWapGetOrderResult> done);
  bool doPpGetOrder(std::string_view productid, std::string_view scene, WebCallback<PpGetOrderResult> done);
  bool doLepayGetOrder(std::string_view productid, std::string_view scene, WebCallback<LepayGetOrderResult> done);
  // The appid comes before the scene, as in doWeChatGetOrder. In doHwGetOrder the third view is
  // the payid, and doUniversalGetOrder has the int method between product and appid, so an
  // argument list cannot simply be copied from one order call to another.
  bool doQQWalletGetOrder(std::string_view productid, std::string_view appid, std::string_view scene,
                          WebCallback<QQWalletGetOrderResult> done);
  bool doWeChatGetOrder(std::string_view productid, std::string_view appid, std::string_view scene,
                        WebCallback<WeChatGetOrderResult> done);
  bool doHwGetOrder(std::string_view productid, std::string_view appid, std::string_view payid,
                    WebCallback<HwGetOrderResult> done);
  bool doUniversalGetOrder(std::string_view productid, int method, std::string_view appid, std::string_view scene,
                           WebCallback<UniversalGetOrderResult> done);
  bool doHwPayCallback(std::string_view data, std::string_view sign, std::string_view algorithm,
                       WebCallback<HwPayCallbackResult> done);
  bool doPurchaseDeliver(WebCallback<DeliverResult> done);
  bool doAppStoreDeliver(std::string_view transactionid, std::string_view receipt, WebCallback<DeliverResult> done);
  bool doGetDiscounts(WebCallback<GetDiscountResult> done);
  bool doCheckFirstCharge(WebCallback<CheckFirstChargeResult> done, bool immediate);
  bool doGetBrokenChargeInfo(WebCallback<BrokenFirstResult> done);

  // The shop: results/Shop.h
  bool doGetShopInfo(int type, int ver, WebCallback<ShopInfoResult> done);
  // The three ints follow the order ver, num, type, while doGetShopInfo takes type before ver.
  // Swapped they still compile: (id, 3, 1, 2, done) means ver 3, num 1 and type 2.
  bool doShopbuyItem(std::string_view productid, int ver, int num, int type, WebCallback<ShopBuyItemResult> done);
  bool doShopbuyVipItem(std::string_view productid, int ver, int num, int type, WebCallback<VipBuyResult> done);
  // The order is the device's own, so that the purchase sent again after a lost answer is charged once.
  bool doOfflineBuy(std::string_view productid, std::string_view orderid, WebCallback<> done);

  // Membership: results/Member.h
  bool doGetMemberInfo(uint64_t userid, WebCallback<MemberInfoResult> done);
  bool doGetMemberConfig(WebCallback<MemberConfigResult> done);
  bool doGetMemberAwardInfo(WebCallback<MemberAwardResult> done);
  bool doGetMemberExperience(WebCallback<MemberExperienceResult> done);
  bool doGetMemberTryOut(WebCallback<MemberTryOutResult> done, bool immediate);
  bool doGetMemberTryOutReward(WebCallback<MemberTryOutRewardResult> done);

  // Props: results/Prop.h
  bool doGetPropsDataInfo(WebCallback<GetPropsDataResult> done, bool immediate);
  bool doUseProp(int propid, WebCallback<UsePropResult> done);
  bool doPausePropTimes(int propid, WebCallback<PausePropTimesResult> done);
  bool doEscapeClear(int ver, WebCallback<EscapeResult> done);
  bool doScoreClear(int ver, WebCallback<ScoreClearResult> done);
  bool doRecordClear(int ver, WebCallback<> done);
  bool doGetPropConfig(int ver, WebCallback<PropConfigResult> done);
  bool doGetPropCostConfig(WebCallback<PropCostConfigResult> done, bool immediate);
  bool doGetCharmConfig(WebCallback<CharmConfigResult> done, bool immediate);

  // The exchange centre: results/Exchange.h
  bool doGetExchangeConfig(WebCallback<ExchangeConfigResult> done);
  bool doGetMoneyExchangeInfo(WebCallback<ExchangeConfigResult> done);
  bool doExchangeTicket(std::string_view goodsid, int ver, WebCallback<ExchangeResult> done);
  bool doSecretShopExchangeItem(std::string_view goodsid, int ver, WebCallback<ExchangeResult> done);
  // Takes the order to repeat, not the goods, and no ver. An orderid and a goodsid are both views,
  // so the compiler accepts one for the other.
  bool doExchangeAgain(std::string_view orderid, WebCallback<ExchangeResult> done);
  bool doGetExchangeRewardInfo(int page, WebCallback<ExchangeRewardInfoResult> done);
  bool doGetExchangeDetailInfo(std::string_view orderid, WebCallback<ExchangeDetailResult> done);
  bool doGetExchangeFeeRecord(WebCallback<ExchangeFeeRecordResult> done);
  bool doGetExchangeCodeVerify(std::string_view excode, WebCallback<ExchangeCodeVerifyResult> done);
  bool doGetExchangeCodeConfirm(std::string_view excode, std::string_view authcode,
                                WebCallback<ExchangeCodeConfirmResult> done);

  // Tasks and free beans: results/Task.h
  bool doGetTaskInfo(WebCallback<TaskResult> done);
  // Ordinary and VIP tasks share TaskResult, and their rewards share TaskRewardResult. A task id
  // is a bare int that does not tell the two apart, so the caller must remember which list it came
  // from and use the matching reward call.
  bool doGetVipTaskInfo(WebCallback<TaskResult> done);
  bool doGetTaskReward(int id, WebCallback<TaskRewardResult> done);
  bool doGetVipTaskReward(int id, WebCallback<TaskRewardResult> done);
  bool doGetFreeMoney(WebCallback<GetMoneyResult> done);
  bool doGetShareRewards(WebCallback<ShareRewardsResult> done);
  bool doGetChargeRewards(WebCallback<ChargeRewardsResult> done);
  bool doGoodCommon(WebCallback<GoodCommonResult> done);
  bool doGetFreeMoneyBrokeCfg(WebCallback<FreeMoneyBrokeCfgResult> done);
  bool doGetFreeMoneyBrokeReward(WebCallback<FreeMoneyBrokeRewardResult> done);

  // Invitations and returning players: results/Invite.h
  bool doGetInviteInfo(WebCallback<InviteInfoResult> done);
  bool doGetInviteReward(WebCallback<InviteRewardResult> done);
  bool doGetInviteShareInfo(WebCallback<InviteCumulateResult> done);
  bool doGetInviteStatus(WebCallback<InviteStatusResult> done);
  bool doGetBeInviteReward(uint64_t invitecode, WebCallback<BeInvitedRewardResult> done);
  // The islogin parameter is an int rather than a bool; a bool passed to it arrives as 0 or 1. The
  // ispopup of doGetActivityCenter works the same way.
  bool doGetReturnActivityCfg(int islogin, WebCallback<ReturnActivityCfgResult> done);
  bool doGetReturnActivityReward(int taskid, int tasktype, WebCallback<ReturnActivityRewardResult> done);

  // Gifts and the magic bean: results/Gift.h
  bool doGetExclusiveGiftCheck(WebCallback<ExclusiveGiftCheckResult> done, bool immediate);
  bool doGetExclusiveGiftConfig(WebCallback<ExclusiveGiftConfigResult> done);
  bool doGetExclusiveGiftReward(WebCallback<ExclusiveGiftRewardResult> done);
  bool doGameSurpriseConfig(WebCallback<GameSurpriseConfigResult> done);
  bool doGameSurpriseReward(std::string_view id, WebCallback<GameSurpriseRewardResult> done);
  bool doGetApplyMagicBeanInfo(WebCallback<MagicBeanResult> done);
  bool doGetUpdateMagicBeanInfo(WebCallback<UpdateMagicBeanCommandResult> done);

  // Signing in: results/SignIn.h
  bool doGetSignInfo(WebCallback<SignInfoResult> done);
  bool doSign(WebCallback<SignResult> done);
  bool doResign(WebCallback<ResignResult> done);

  // The question of the week: results/Question.h
  bool doQuestionInfo(WebCallback<QuestionInfoResult> done, bool immediate);
  bool doQuestionAward(int id, WebCallback<QuestionAnswerResult> done);

  // Guessing cards: results/GuessCards.h
  bool doGuessCardsConfig(WebCallback<GuessCardsInfoResult> done, bool immediate);
  bool doGuessCardsInput(const QVGUESSINPUT& bet, WebCallback<GuessCardsInputResult> done);

  // Rozaze: results/Rozaze.h
  bool doGetRozazeConfig(int ver, WebCallback<RozazeConfigResult> done);
  bool doGetRozazePa(int grade, int multiple, int ver, WebCallback<RozazeResult> done);
  bool doGetRozazeRecord(WebCallback<RozazeRecordResult> done);

  // Mammon: results/Mammon.h
  bool doGetMammonConfig(int ver, WebCallback<MammonConfigResult> done);
  bool doMammonDeposit(const QVMAMMONDEPOSIT& deposit, WebCallback<MammonDepositResult> done);
  // Here ver follows grade directly, while doGetRozazePa has a multiple between the two.
  bool doMammonDraw(int grade, int ver, WebCallback<MammonDrawResult> done);
  bool doGetMammonRecord(WebCallback<MammonRecordResult> done);

  // Dozez: results/Dozez.h
  bool doGetDozezConfig(int ver, WebCallback<DozezCfgResult> done);
  bool doGetDozezLight(int type, int multiple, int ver, WebCallback<DozezRewardResult> done);
  bool doGetDozezBoxConfig(int type, int boxid, WebCallback<DozezBoxCfgResult> done);
  // The second int is the box here, with multiple third, while doGetDozezLight has multiple
  // second. For type 1, box 2 and multiple 10 the call is (1, 2, 10, done).
  bool doGetDozezBoxReward(int type, int boxid, int multiple, WebCallback<DozezBoxRewardResult> done);
  bool doGetDozezRecord(WebCallback<DozezRecordResult> done);

  // Other apps and attached games: results/MoreGames.h
  bool doGetMoreGameInfo(WebCallback<MoreGameResult> done, bool immediate);
  bool doGetSecretTasks(WebCallback<SecretTaskResult> done, bool immediate);
  // The scoped enum does not turn into an int by itself, so it cannot be passed by mistake as the
  // id of doAttachedGameCheck or the smallgameid of doAttachedGameAccessToken. Those two are plain
  // ints and can be confused with each other.
  bool doAttachedGameConfig(ATTACHEDGAMETYPE type, WebCallback<AttachedGameResult> done, bool immediate);
  bool doAttachedGameOpen(ATTACHEDGAMETYPE type, WebCallback<AttachedGameOpenResult> done);
  bool doAttachedGameCheck(int id, WebCallback<AttachedGameCheckResult> done);
  bool doAttachedGameAccessToken(int smallgameid, WebCallback<AttachedGameAccessTokenResult> done);

  // Families: results/Family.h
  bool doGetFamilyInfo(WebCallback<FamilyInfoResult> done);
  bool doGetFamilyListInfo(int page, WebCallback<FamilyListInfoResult> done);
  bool doGetFamilyMemberList(WebCallback<FamilyMemberListResult> done);
  bool doGetFamilyLog(WebCallback<FamilyLogResult> done);
  bool doCreateFamily(std::string_view name, int cnt, std::string_view shortName, WebCallback<FamilyCreateResult> done);
  // A family is named by an int, a person by a uint64_t. A user id given here would be narrowed,
  // at most with a warning: 4294967297 becomes 1.
  bool doJoinFamily(int familyid, WebCallback<FamilyJoinResult> done);
  bool doFamilyInvite(uint64_t userid, WebCallback<FamilyInviteResult> done);
  bool doBuyFamilyInvite(int num, WebCallback<FamilyBuyInviteResult> done);
  // Quitting, kicking and the two manager changes answer with the bare WebResult, which holds no
  // family data. A caller that shows the family has to fetch it again or adjust its own copy.
  bool doQuitFamily(WebCallback<> done);
  bool doKickFamily(uint64_t memberid, WebCallback<> done);
  bool doFamilyManagerGrant(uint64_t memberid, WebCallback<> done);
  bool doFamilyManagerRevoke(uint64_t memberid, WebCallback<> done);
  bool doFamilyTransfer(uint64_t userid, WebCallback<FamilyTransferResult> done);
  bool doFamilyUntransfer(WebCallback<FamilyUntransferResult> done);
  bool doDissolveFamily(WebCallback<FamilyDissolveResult> done);
  bool doUndissolveFamily(WebCallback<FamilyUndissolveResult> done);
  bool doScaleUpFamily(WebCallback<FamilyScaleUpResult> done);
  bool doModifyFamilyInfo(const QVFAMILYINFO& family, WebCallback<FamilyModifyInfoResult> done);
  bool doModifyFamilyNotice(std::string_view notice, WebCallback<FamilyNoticeResult> done);

  // A family's welfare and shop: results/FamilyWelfare.h
  bool doFamilyWelfareInfo(int type, WebCallback<FamilyWelfareInfoResult> done);
  bool doFamilyWelfareCondition(int rewarduserpoint, WebCallback<> done);
  bool doFamilyWelfareReward(WebCallback<FamilyWelfareRewardResult> done);
  bool doGetFamilyExchangeCfg(WebCallback<FamilyExchangeConfigResult> done);
  bool doGetFamilyExchangeShop(WebCallback<FamilyExchangeShopResult> done);
  bool doFamilyExchangeProp(std::string_view productid, int num, WebCallback<FamilyExchangePropResult> done);
  // A std::map has one count for each key and goes through its keys in rising order. Looking up an
  // absent key with counts[5] adds key 5 with count 0, so test for a key with find or contains
  // while filling the map.
  bool doFamilyExchangeCopper(const std::map<int, int>& counts, WebCallback<FamilyExchangeCopperResult> done);

  // A family's recruiting: results/FamilyHorn.h
  bool doFamilyHornCfg(WebCallback<FamilyHornCfgResult> done);
  bool doFamilyHornSave(std::string_view content, std::string_view contact, WebCallback<FamilyHornSaveResult> done);
  // Saving and sending are separate requests: this one takes no text, so the content and the
  // contact have to go through doFamilyHornSave.
  bool doFamilyHornSend(WebCallback<FamilyHornSendResult> done);
  bool doFamilyHornInfo(int familyid, WebCallback<FamilyHornInfoResult> done);

  // Mail: results/Mail.h
  bool doGetMailAbstract(WebCallback<GetMailAbstractResult> done);
  // An int and a bool convert to each other silently, so keep the order: (true, 3, done) compiles
  // and means ver 1 with needlist true.
  bool doGetMailList(int ver, bool needlist, WebCallback<GetMailListResult> done);
  bool doGetMailDetail(std::string_view mailid, WebCallback<GetMailDetailResult> done);
  bool doGetMailAttach(std::string_view mailid, WebCallback<GetMailAttachResult> done);
  // This and doDeleteMailReadAll take no mailid, and they share one result type.
  bool doReadMailAttachAll(WebCallback<GetMailOptionAllResult> done);
  bool doDeleteMailReadAll(WebCallback<GetMailOptionAllResult> done);

  // Rank lists: results/Rank.h
  bool doGetRankInfo(int ranktype, WebCallback<GetRankResult> done);
  bool doGetMobileFeeRankInfo(int page, WebCallback<GetMobileFeeRankResult> done);

  // Activities and sharing: results/Activity.h
  bool doGetActivityCenter(int ispopup, WebCallback<GetActivityResult> done);
  bool doGetShareInfo(int shareid, WebCallback<ShareInfoResult> done);
  bool doPromotionReport(std::string_view data, WebCallback<> done);

 private:
  // Both are defined in operations/Command.h.
  template <class Operation>
  bool get(WebVariables variables, const typename Operation::Callback& done, bool immediate = false);
  // The operation has to be named, as in post<AccountVerifyCommand>(...), because it cannot be
  // deduced from Operation::Callback. Unlike get there is no `immediate`, so the caller of a
  // posting operation cannot ask to pass the queue.
  template <class Operation>
  bool post(WebVariables variables, const typename Operation::Callback& done);

  // Adds the device, the version and the channel.
  WebVariables appendEnviromentVariables(WebVariables variables) const;
  // Static, so it uses no member of the object. The vector's element type is incomplete here,
  // which a mere declaration allows; the definition needs the whole QVRULEDATA.
  static std::string getOptionString(const std::vector<QVRULEDATA>& rules);
  static std::string getExchangeCopper(const std::map<int, int>& counts);

  // Empty in a new object, so it has to be set before the first request that should carry it.
  std::string deviceId_;
  // Held by value, but it does not own the HTTP client, to which it keeps a plain pointer. Until
  // init gives it one, its send returns false, which is where an operation's false comes from.
  WebProxy proxy_;
};
