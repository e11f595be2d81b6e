/*
 * Keeps what the device remembers between runs: the login, the saved accounts, tokens, settings,
 * the last private game and the chat reports. At start init copies most single values into fields,
 * and the setters then change field and store together. The login token, the private game, its
 * rules and the chat reports have no such copy and are parsed from the store at each call.
 * Passwords, tokens and the account list pass through saveSecret and loadSecret, the other records
 * through saveRecord and loadRecord.
 */
#include "models/session/LocalStorageModel.h"

#include <algorithm>

#include "Engine/core/Store.h"
#include "goujiLocalProtocol.pb.h"
#include "models/Lookup.h"
#include "models/StoredRecord.h"
#include "util/ReaderWriter.h"
#include "util/TimeUtil.h"
#include "util/platform/AppPermission.h"

using util::ReaderWriter;

namespace {

namespace keys {
// These names are the link to values saved by earlier runs: after renaming one, the value under
// the old name is no longer found and the default applies.
constexpr auto UserName = "UserName";
constexpr auto Password = "Password";
constexpr auto LoginType = "LoginType";
constexpr auto Accounts = "RecordAccountInfo";
constexpr auto WeChatToken = "WeChatVerifyLogin";
constexpr auto LoginToken = "LoginVerifyToken";
constexpr auto PlayType = "PlayType";
constexpr auto RoomId = "RoomId";
constexpr auto MorePlayType = "NextMorePlayType";
constexpr auto OnlineGameCount = "OnlineGameCount";
constexpr auto OfflineGameCount = "OfflineGameCount";
constexpr auto PayType = "PayType";
constexpr auto Personalized = "Personalized";
constexpr auto ShowVideoHand = "ShowVideoHand";
constexpr auto ChatShield = "ChatShield";
constexpr auto HornShield = "HornShield";
constexpr auto CheckPolicy = "CheckPolicy";
constexpr auto PolicyVersion = "PolicyVersion";
constexpr auto CompeteMenuType = "CompeteMenuType";
constexpr auto PrivyInfo = "RecordPrivyInfo";
constexpr auto PrivyRule = "RecordPrivyRule";
constexpr auto ChatReports = "ReportChatInfo";
}  // namespace keys

constexpr size_t MaxAccounts = 3;
constexpr int FirstMorePlayType = 3;
constexpr int LastMorePlayType = 6;
constexpr int DaysPerWeek = 7;

// Changes the field and the stored value in one step, so that the two cannot drift apart. The type
// of the field picks this overload or the one for bool.
void store(const char* key, int& field, int value) {
  field = value;
  ReaderWriter::SaveIntegerToXML(key, value);
}

void store(const char* key, bool& field, bool value) {
  field = value;
  ReaderWriter::SaveBooleanToXML(key, value);
}

// Only the letters A to Z are folded, byte by byte, so the bytes of a UTF-8 name beyond ASCII stay
// as they are and the locale has no influence.
char upperConvertToLower(char byte) { return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : byte; }

// Names of different length are never equal; "Player1" and "PLAYER1" are.
bool isAccountEqual(const std::string& a, const std::string& b) {
  return std::ranges::equal(a, b, {}, upperConvertToLower, upperConvertToLower);
}

// The direction counts: a report from 1 to 2 does not match one from 2 to 1. The result refers to
// the report rather than copying it, so it must not outlive it.
auto samePlayersAs(const QVREPORTCHATINFO& report) {
  return
      [&report](const QVREPORTCHATINFO& other) { return other.fromid == report.fromid && other.toid == report.toid; };
}

void describe(LastPrivyRuleDesc* desc, int id, const std::string& name) {
  desc->set_rule_id(id);
  desc->set_rule_name(name);
}

}  // namespace

// Has to run before the fields are used. The fallbacks are the state of a fresh device: no login,
// personalisation on, the policy not accepted. The two shields are not read here but in
// resetShield.
void LocalStorageModel::init() {
  userName_ = ReaderWriter::LoadStringFromXML(keys::UserName, "");
  password_ = loadSecret(keys::Password);
  loginType_ = ReaderWriter::LoadIntegerFromXML(keys::LoginType, kNoLogin);
  playType_ = ReaderWriter::LoadIntegerFromXML(keys::PlayType, 0);
  roomId_ = ReaderWriter::LoadIntegerFromXML(keys::RoomId, 0);
  onlineGameCount_ = ReaderWriter::LoadIntegerFromXML(keys::OnlineGameCount, 0);
  offlineGameCount_ = ReaderWriter::LoadIntegerFromXML(keys::OfflineGameCount, 0);
  payType_ = static_cast<PayType>(ReaderWriter::LoadIntegerFromXML(keys::PayType, 0));
  showVideoHand_ = ReaderWriter::LoadBooleanFromXML(keys::ShowVideoHand, false);
  checkPolicy_ = ReaderWriter::LoadBooleanFromXML(keys::CheckPolicy, false);
  competeMenuType_ = ReaderWriter::LoadIntegerFromXML(keys::CompeteMenuType, 1);
  weChatToken_ = loadSecret(keys::WeChatToken);
  policyVersion_ = ReaderWriter::LoadIntegerFromXML(keys::PolicyVersion, 0);
  personalized_ = ReaderWriter::LoadBooleanFromXML(keys::Personalized, true);
  loadAccountInfo();
}

void LocalStorageModel::setRecordLogin(const std::string& name, const std::string& password) {
  // An incomplete login changes nothing, so the previous one stays. This is why clearRecordLogin
  // goes straight to storeLogin, which accepts empty strings.
  if (name.empty() || password.empty()) return;
  currentAccount_.name = name;
  currentAccount_.password = password;
  storeLogin(name, password);
}

void LocalStorageModel::clearRecordLogin() { storeLogin("", ""); }

void LocalStorageModel::storeLogin(const std::string& name, const std::string& password) {
  userName_ = name;
  password_ = password;
  // Name and password belong together, so both are written within one writeTogether call.
  engine::store().writeTogether([this] {
    ReaderWriter::SaveStringToXML(keys::UserName, userName_);
    saveSecret(keys::Password, password_);
  });
}

void LocalStorageModel::setRecordLoginType(int type) { store(keys::LoginType, loginType_, type); }

// Yields an empty record when no account has this id; hasAccountInfo tells that case apart.
QVACCOUNTINFO LocalStorageModel::getAccountInfo(uint64_t userId) const {
  return copyOf(findBy(accounts_, &QVACCOUNTINFO::userid, userId));
}

bool LocalStorageModel::hasAccountInfo(uint64_t userId) const {
  return findBy(accounts_, &QVACCOUNTINFO::userid, userId);
}

QVACCOUNTINFO LocalStorageModel::getAccountInfo(const std::string& name) const { return copyOf(findAccount(name)); }

bool LocalStorageModel::hasAccountInfo(const std::string& name) const { return findAccount(name); }

// The pointer leads into accounts_ and is good only until the list changes, so the public lookups
// return a copy or a bool instead.
const QVACCOUNTINFO* LocalStorageModel::findAccount(const std::string& name) const {
  for (const QVACCOUNTINFO& account : accounts_) {
    if (isAccountEqual(account.name, name)) return &account;
  }
  return nullptr;
}

// The list runs from the account saved longest ago to the latest. Saving B into A, B, C first
// takes out the old B and gives A, C, B; saving a new D drops A and gives B, C, D. Removing the
// account's own entry before checking the size keeps an update from pushing out another account.
void LocalStorageModel::saveRecordAccountInfo(const QVACCOUNTINFO& account) {
  std::erase_if(accounts_, [&](const QVACCOUNTINFO& other) { return other.userid == account.userid; });
  if (accounts_.size() >= MaxAccounts) accounts_.erase(accounts_.begin());
  accounts_.push_back(account);
  saveAccountInfo();
}

void LocalStorageModel::removeRecordAccountInfo(uint64_t userId) {
  if (const auto account = std::ranges::find(accounts_, userId, &QVACCOUNTINFO::userid); account != accounts_.end()) {
    // Forgetting the account that is recorded as the login forgets that login too. The comparison
    // has to come before the erase, which invalidates the iterator.
    if (account->name == userName_) clearRecordLogin();
    accounts_.erase(account);
  }
  saveAccountInfo();
}

// One level is written to every saved account, not just to the current one.
void LocalStorageModel::setMaxMemberInfo(int level) {
  for (QVACCOUNTINFO& account : accounts_) account.maxviplevel = level;
  saveAccountInfo();
}

void LocalStorageModel::loadAccountInfo() {
  // Emptying the list first means that a record that is absent or cannot be parsed leaves no
  // accounts rather than the old ones.
  accounts_.clear();
  const auto record = parseRecord<AccountVector>(loadSecret(keys::Accounts));
  if (!record) return;
  for (const AccountInfo& stored : record->account_vector()) {
    QVACCOUNTINFO& account = accounts_.emplace_back();
    account.name = stored.account_name();
    account.password = stored.account_password();
    account.nick = stored.nick_name();
    account.face = stored.face_id();
    account.avatarurl = stored.avatar_url();
    account.avatar = stored.avatar();
    account.userid = stored.user_id();
    account.viptype = stored.member_type();
    account.viplevel = stored.member_level();
    account.yearflag = stored.member_year_status();
    account.maxviplevel = stored.member_maxlevel();
  }
}

// Writes the accounts in list order, which preserves across runs which one is dropped next. A
// field added here must be read in loadAccountInfo as well, or it is lost at the next start.
void LocalStorageModel::saveAccountInfo() const {
  AccountVector record;
  for (const QVACCOUNTINFO& account : accounts_) {
    AccountInfo* stored = record.add_account_vector();
    stored->set_account_name(account.name);
    stored->set_account_password(account.password);
    stored->set_nick_name(account.nick);
    stored->set_face_id(account.face);
    stored->set_avatar_url(account.avatarurl);
    stored->set_avatar(account.avatar);
    stored->set_user_id(account.userid);
    stored->set_member_type(account.viptype);
    stored->set_member_level(account.viplevel);
    stored->set_member_year_status(account.yearflag);
    stored->set_member_maxlevel(account.maxviplevel);
  }
  // The partial form serialises without checking that required fields are set.
  saveSecret(keys::Accounts, record.SerializePartialAsString());
}

void LocalStorageModel::setWeChatVerifyToken(const std::string& token) {
  weChatToken_ = token;
  saveSecret(keys::WeChatToken, token);
}

// The token is read from the store each time, so there is no field to keep in step. Without a
// readable record the result is empty.
QVVERIFYTOKENINFO LocalStorageModel::getLoginVerifyToken() const {
  const auto record = parseRecord<VerifyTokenInfo>(loadSecret(keys::LoginToken));
  if (!record) return {};
  return {record->user_id(), record->verify_token(), static_cast<int>(record->login_type())};
}

void LocalStorageModel::setLoginVerifyToken(const QVVERIFYTOKENINFO& info) {
  VerifyTokenInfo record;
  record.set_user_id(info.userid);
  record.set_verify_token(info.token);
  record.set_login_type(info.logintype);
  saveSecret(keys::LoginToken, record.SerializePartialAsString());
}

void LocalStorageModel::setRecordPlayType(int type) {
  // Zero and negative types are ignored, so the last real choice survives.
  if (type > 0) store(keys::PlayType, playType_, type);
}

void LocalStorageModel::setRecordRoomId(int id) {
  if (id > 0) store(keys::RoomId, roomId_, id);
}

// Until a type has been saved this gives 6, the upper end of the range 3 to 6 that the setter
// accepts.
int LocalStorageModel::getNextMorePlayType() const {
  return ReaderWriter::LoadIntegerFromXML(keys::MorePlayType, LastMorePlayType);
}

void LocalStorageModel::setNextMorePlayType(int type) {
  // A type outside the range is dropped without notice and the stored one stays.
  if (type >= FirstMorePlayType && type <= LastMorePlayType) ReaderWriter::SaveIntegerToXML(keys::MorePlayType, type);
}

void LocalStorageModel::addRecordOnlineGameCount() {
  // Each game is written at once, so the count does not depend on an orderly exit.
  store(keys::OnlineGameCount, onlineGameCount_, onlineGameCount_ + 1);
}

void LocalStorageModel::addRecordOfflineGameCount() {
  store(keys::OfflineGameCount, offlineGameCount_, offlineGameCount_ + 1);
}

// The helper store takes a reference to int, to which a PayType field cannot bind, so both steps
// are written out here.
void LocalStorageModel::setPayType(PayType type) {
  payType_ = type;
  ReaderWriter::SaveIntegerToXML(keys::PayType, static_cast<int>(type));
}

void LocalStorageModel::setPersonalized(bool on) { store(keys::Personalized, personalized_, on); }

void LocalStorageModel::setShowVideo(bool on) { store(keys::ShowVideoHand, showVideoHand_, on); }

void LocalStorageModel::setChatShield(bool on) { store(keys::ChatShield, chatShield_, on); }

void LocalStorageModel::setHornShield(bool on) { store(keys::HornShield, hornShield_, on); }

// Takes both shields from the store, off by default. Until this has run, the fields do not reflect
// what an earlier run saved.
void LocalStorageModel::resetShield() {
  chatShield_ = ReaderWriter::LoadBooleanFromXML(keys::ChatShield, false);
  hornShield_ = ReaderWriter::LoadBooleanFromXML(keys::HornShield, false);
}

// Acceptance alone is not enough: with a stored true this still gives false while a required
// permission is lacking.
bool LocalStorageModel::getCheckPolicy() const {
  return checkPolicy_ && AppPermission::getInstance()->hasRequiredPermissions();
}

void LocalStorageModel::setCheckPolicy(bool accepted) { store(keys::CheckPolicy, checkPolicy_, accepted); }

void LocalStorageModel::setPolicyVersion(int version) {
  // The version only moves up: with 3 recorded, 2 or another 3 writes nothing.
  if (version > policyVersion_) store(keys::PolicyVersion, policyVersion_, version);
}

// The caller chooses the key, so each reminder can have its own date. No date counts as long ago.
// A date saved on the 1st gives 6 days on the 7th, which is false, and 7 days on the 8th, which is
// true.
bool LocalStorageModel::isAfterOneWeek(const std::string& key) const {
  using util::TimeUtil;
  const std::string date = ReaderWriter::LoadStringFromXML(key, "");
  if (date.empty()) return true;
  return TimeUtil::DaysDiff(TimeUtil::StrToTm(date), TimeUtil::StrToTm(TimeUtil::GetYYYYMMDDStr())) >= DaysPerWeek;
}

// The date must have the form that GetYYYYMMDDStr produces, since isAfterOneWeek parses both with
// the same function.
void LocalStorageModel::setAfterOneWeek(const std::string& key, const std::string& date) {
  ReaderWriter::SaveStringToXML(key, date);
}

void LocalStorageModel::saveCompeteMenuType() const {
  // Stores the field as it stands, so the field must be set before this call.
  ReaderWriter::SaveIntegerToXML(keys::CompeteMenuType, competeMenuType_);
}

void LocalStorageModel::saveRecordPrivyInfo(int rounds) {
  const QVPRIVYGAME& game = pendingPrivy_;
  // A play type of 0 means that no game is pending; the record is then overwritten with an empty
  // string instead of a game full of zeros.
  if (game.playtype == 0) return ReaderWriter::SaveStringToXML(keys::PrivyInfo, "");

  LastPrivyGameInfo record;
  record.set_privy_type(game.privytype);
  record.set_play_level(game.playtype);
  record.set_watch_num(game.watchnum);
  record.set_is_tribute(game.jg);
  record.set_escape_num(game.escape);
  record.set_score_mode(game.scoringmodel);
  // The number of rounds is not part of the game's record, so it comes as a parameter and returns
  // through roundTotal_ in getRecordPrivyInfo.
  record.set_round_total(rounds);
  for (const QVRULEDATA& option : game.options) {
    LastPrivyRuleData* stored = record.add_rule_data_list();
    stored->set_rule_id(option.id);
    stored->set_rule_option(option.value);
  }
  LastPrivyCost* cost = record.mutable_privy_cost();
  cost->set_game_num(game.cost.game);
  cost->set_card_num(game.cost.card);
  cost->set_money_base(game.cost.btmoney);
  cost->set_money_min(game.cost.minmoney);
  cost->set_money_max(game.cost.maxmoney);
  cost->set_money_cost(game.cost.cost);
  saveRecord(keys::PrivyInfo, record);
}

// Besides returning the game this sets roundTotal_, which is why it is not const. Without a record
// the game is empty and roundTotal_ keeps its earlier value.
QVPRIVYGAME LocalStorageModel::getRecordPrivyInfo() {
  const auto record = loadRecord<LastPrivyGameInfo>(keys::PrivyInfo);
  if (!record) return {};

  roundTotal_ = record->round_total();
  QVPRIVYGAME game;
  game.privytype = record->privy_type();
  game.playtype = record->play_level();
  game.watchnum = record->watch_num();
  // The record keeps this flag as a number; anything but 0 reads as true.
  game.jg = record->is_tribute() != 0;
  game.escape = record->escape_num();
  game.scoringmodel = record->score_mode();
  for (const LastPrivyRuleData& stored : record->rule_data_list()) {
    // Braces reject narrowing conversions, hence the explicit casts to int.
    game.options.push_back({static_cast<int>(stored.rule_id()), static_cast<int>(stored.rule_option())});
  }
  const LastPrivyCost& cost = record->privy_cost();
  game.cost.game = cost.game_num();
  game.cost.card = cost.card_num();
  game.cost.btmoney = cost.money_base();
  game.cost.minmoney = cost.money_min();
  game.cost.maxmoney = cost.money_max();
  game.cost.cost = cost.money_cost();
  return game;
}

bool LocalStorageModel::isHaveLastPrivy() const { return loadRecord<LastPrivyGameInfo>(keys::PrivyInfo).has_value(); }

// Names are stored beside the ids, so getRecordPrivyRule can rebuild the rules and their options
// without the play configuration. The record is replaced as a whole.
void LocalStorageModel::saveRecordPrivyRule(const QVPLAYCONF& playConfig) {
  LastPrivyRule record;
  for (const QVRULECONF& rule : playConfig.rules) {
    LastPrivyRuleConf* stored = record.add_rule_conf_list();
    describe(stored->mutable_rule_desc(), rule.ruleid, rule.name);
    for (const QVRULEDESC& option : rule.options) describe(stored->add_rule_desc_list(), option.id, option.name);
  }
  saveRecord(keys::PrivyRule, record);
}

// Rules and options come back in the order in which they were saved; without a record the list is
// empty.
std::vector<QVRULECONF> LocalStorageModel::getRecordPrivyRule() const {
  const auto record = loadRecord<LastPrivyRule>(keys::PrivyRule);
  if (!record) return {};

  std::vector<QVRULECONF> rules;
  for (const LastPrivyRuleConf& stored : record->rule_conf_list()) {
    QVRULECONF& rule = rules.emplace_back();
    rule.ruleid = stored.rule_desc().rule_id();
    rule.name = stored.rule_desc().rule_name();
    for (const LastPrivyRuleDesc& option : stored.rule_desc_list()) {
      rule.options.push_back({static_cast<int>(option.rule_id()), option.rule_name()});
    }
  }
  return rules;
}

std::vector<QVREPORTCHATINFO> LocalStorageModel::getReportChatInfo() const {
  const auto record = loadRecord<ReportChatInfoList>(keys::ChatReports);
  if (!record) return {};

  std::vector<QVREPORTCHATINFO> reports;
  for (const ReportChatInfo& stored : record->reportchat_info_list()) {
    // The values are matched by position, so their order must follow the fields of
    // QVREPORTCHATINFO.
    reports.push_back({stored.from_id(), stored.to_id(), stored.lefttime(), stored.record_time()});
  }
  return reports;
}

// Keeps one report for each pair of sender and target: a second one from 1 to 2 replaces the first
// in its place, with the new times, while one from 2 to 1 is added at the end.
void LocalStorageModel::addReportChatInfo(const QVREPORTCHATINFO& report) {
  auto reports = getReportChatInfo();
  if (const auto earlier = std::ranges::find_if(reports, samePlayersAs(report)); earlier != reports.end()) {
    *earlier = report;
  } else {
    reports.push_back(report);
  }
  saveReportChatInfo(reports);
}

void LocalStorageModel::delReportChatInfo(const QVREPORTCHATINFO& report) {
  auto reports = getReportChatInfo();
  // Only the two ids are compared, so the caller need not know the stored times. Without a match
  // the same list is written back.
  std::erase_if(reports, samePlayersAs(report));
  saveReportChatInfo(reports);
}

// Writes the full list over the old record, so callers must pass the reports to be kept along with
// the changed one.
void LocalStorageModel::saveReportChatInfo(const std::vector<QVREPORTCHATINFO>& reports) {
  ReportChatInfoList record;
  for (const QVREPORTCHATINFO& report : reports) {
    ReportChatInfo* stored = record.add_reportchat_info_list();
    stored->set_from_id(report.fromid);
    stored->set_to_id(report.toid);
    stored->set_lefttime(report.lefttime);
    stored->set_record_time(report.recordtime);
  }
  saveRecord(keys::ChatReports, record);
}
