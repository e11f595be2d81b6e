#include <set>

#include "Engine/core/Base64.h"
#include "web/operations/Command.h"
#include "web/results/Privy.h"
#include "zudedIvizodez.pb.h"

using namespace CommonParser;

static void read(JsonView json, QVPRIVYCOST& cost) {
  json("game", cost.game)("card", cost.card)("btmoney", cost.btmoney)("minmoney", cost.minmoney);
  json("maxmoney", cost.maxmoney)("cost", cost.cost);
}

static void read(JsonView json, QVPRIVYBASE& play) {
  json("playtype", play.playtype)("jg", play.jg, isOne)("btmoneys", play.btmoneys);
}

static void read(JsonView json, PrivyMoneyCommonConfigResult& result) {
  result.privytype = kMoneyPrivyType;
  json("btmoneys", result.costs)("plays", result.plays)("createmoney", result.createmoney);
  json("watchlist", result.watchlist)("scoringmodellist", result.scoringmodellist);
  std::set<int> playtypes;
  for (const QVPRIVYBASE& play : result.plays) playtypes.insert(play.playtype);
  result.playtypes.assign(playtypes.begin(), playtypes.end());
}

static void read(JsonView json, PrivyCardCommonConfigResult& result) {
  result.privytype = kCardPrivyType;
  json("cardlist", result.costs)("playlist", result.playtypes)("watchlist", result.watchlist);
  json("scoringmodellist", result.scoringmodellist);
}

static void read(JsonView json, QVDUELCONFIG& duel) {
  json("minmoney", duel.minmoney)("cost", duel.cost)("createmoney", duel.createmoney)("jg", duel.jg, isNonZero);
  json("duelgame", duel.duelgame)("privytype", duel.privytype)("playtype", duel.playtype);
  json("deductlimit", duel.deductlimit);
}

static void read(JsonView json, QVRULEDESC& option) { json("id", option.id)("name", option.name); }

static void read(JsonView json, QVRULECONF& rule) {
  json("ruleid", rule.ruleid)("name", rule.name)("options", rule.options)("defopt", rule.defopt);
  json("modify", rule.modify, isOne);
}

static QVPLAYCONF parsePlayConf(JsonView json, int playtype) {
  QVPLAYCONF conf{.playtype = playtype};
  json("privytype", conf.privytype)("rulelist", conf.rules);
  return conf;
}

static void read(JsonView json, QVPLAYCONF& conf) { conf = parsePlayConf(json, json["playtype"].asInt()); }

// The chosen options travel both ways as a RuleOptionList in Base64.
static std::vector<QVRULEDATA> parseRuleData(JsonView json) {
  const std::optional<std::string> bytes = engine::decodeBase64(json.asString());
  RuleOptionList list;
  if (!bytes || !list.ParsePartialFromString(*bytes)) return {};
  std::vector<QVRULEDATA> rules;
  for (const RuleOption& option : list.options()) rules.push_back({option.id(), option.value()});
  return rules;
}

std::string WebManager::getOptionString(const std::vector<QVRULEDATA>& rules) {
  RuleOptionList list;
  for (const QVRULEDATA& rule : rules) {
    RuleOption* option = list.add_options();
    option->set_id(rule.id);
    option->set_value(rule.value);
  }
  return engine::encodeBase64(list.SerializePartialAsString());
}

static void readSettings(JsonView json, int playtype, PrivySettingsResult& result) {
  json("watchnum", result.watchnum)("scoringmodel", result.scoringmodel)("escape", result.escape, isNonZero);
  json("options", result.ruledata, parseRuleData);
  result.playconf = parsePlayConf(json, playtype);
}

// `place` holds the ids of the room and of the table.
static void readTable(JsonView json, JsonView place, PrivyTableResult& result) {
  place("roomid", result.matchinfo.roomid)("tableid", result.matchinfo.tableid);
  json("roominfo", result.room, parseRoomInfo)("privycontent", result.privycontent);
  result.room.roomid = result.matchinfo.roomid;
  readSettings(json, result.room.playtype, result);
}

static QVPROPCOSTINFO parsePropCostInfo(JsonView json) {
  return {json["propid"].asInt64(), json["changenum"].asInt64(), json["propnum"].asInt64()};
}

static void readCreation(JsonView json, PrivyCreateResult& result) {
  readTable(json, json["matchinfo"], result);
  json("privyid", result.privyid)("proplist", result.props, parsePropCostInfo);
}

static void read(JsonView json, PrivyMoneyCreateResult& result) {
  readCreation(json, result);
  json("money", result.money);
}

static void read(JsonView json, PrivyCardCreateResult& result) {
  readCreation(json, result);
  result.privygame.cost.game = result.room.totalgames;
  json["roominfo"]("card", result.privygame.cost.card);
}

static void read(JsonView json, PrivyJoinTableResult& result) {
  readTable(json, json["matchinfo"], result);
  json("money", result.money)("privyid", result.privyid)("nick", result.nick);
}

static void read(JsonView json, PrivyWatchGameResult& result) {
  readTable(json, json, result);
  json("nick", result.nick);
  // A watcher's rules are filed under the kind of table, not under the room's play type.
  result.playconf.playtype = result.playconf.privytype;
}

static PKROOMINFO parseRoomSummary(JsonView reply) {
  PKROOMINFO room;
  const JsonView json = reply["roominfo"];
  if (!json.isObject()) return room;
  reply("roomid", room.roomid)("nick", room.name);
  json("roomtype", room.roomtype)("playtype", room.playtype)("cost", room.cost)("base_point", room.base_point);
  json("money_min", room.money_min)("money_max", room.money_max)("totalgames", room.totalgames);
  json("tribute", room.tribute, isNonZero);
  room.playtype2 = room.playtype == kDoubleKillPlayType;
  return room;
}

static void read(JsonView json, PrivyRoomInfoResult& result) {
  json("tableid", result.tableid)("status", result.status);
  result.roominfo = parseRoomSummary(json);
  readSettings(json, result.roominfo.playtype, result);
}

using PrivyMoneyCommonConfigCommand = Command<"/privy/cfg", PrivyMoneyCommonConfigResult>;
using PrivyCardCommonConfigCommand = Command<"/privy/card/cfg", PrivyCardCommonConfigResult>;
using PrivyRuleConfigCommand = Command<"/privy/rule/cfg", PrivyRuleConfigResult>;
using PrivyDuelConfigCommand = Command<"/privy/duel/cfg", PrivyDuelConfigResult>;
using PrivyMoneyCreateCommand = Command<"/privy/createtable", PrivyMoneyCreateResult>;
using PrivyCardCreateCommand = Command<"/privy/card/createtable", PrivyCardCreateResult>;
using PrivyDuelCreateCommand = Command<"/privy/duel/createtable", PrivyDuelCreateResult>;
using PrivyJoinTableCommand = Command<"/privy/jointable", PrivyJoinTableResult>;
using PrivyWatchGameCommand = Command<"/privy/watchtable", PrivyWatchGameResult>;
using PrivyRoomInfoCommand = Command<"/privy/roominfo", PrivyRoomInfoResult>;

bool WebManager::doGetPrivyMoneyCommonConfig(WebCallback<PrivyMoneyCommonConfigResult> done) {
  return get<PrivyMoneyCommonConfigCommand>({}, done);
}

bool WebManager::doGetPrivyCardCommonConfig(WebCallback<PrivyCardCommonConfigResult> done) {
  return get<PrivyCardCommonConfigCommand>({}, done);
}

bool WebManager::doGetPrivyRuleConfig(int privytype, int playtype, WebCallback<PrivyRuleConfigResult> done) {
  return get<PrivyRuleConfigCommand>({{"privytype", privytype}, {"playtype", playtype}}, done);
}

bool WebManager::doGetPrivyDuelConfig(WebCallback<PrivyDuelConfigResult> done) {
  return get<PrivyDuelConfigCommand>({}, done);
}

bool WebManager::doPrivyMoneyCreate(const QVPRIVYGAME& game, WebCallback<PrivyMoneyCreateResult> done) {
  const WebVariables settings{
      {"playtype", game.playtype},        {"jg", game.jg},         {"btmoney", game.cost.btmoney},
      {"watchnum", game.watchnum},        {"escape", game.escape}, {"options", getOptionString(game.options)},
      {"scoringmodel", game.scoringmodel}};
  return post<PrivyMoneyCreateCommand>(settings, done);
}

bool WebManager::doPrivyCardCreate(const QVPRIVYGAME& game, WebCallback<PrivyCardCreateResult> done) {
  const WebVariables settings{{"playtype", game.playtype},
                              {"jg", game.jg},
                              {"card", game.cost.card},
                              {"game", game.cost.game},
                              {"watchnum", game.watchnum},
                              {"escape", game.escape},
                              {"options", getOptionString(game.options)},
                              {"scoringmodel", game.scoringmodel}};
  return post<PrivyCardCreateCommand>(settings, done);
}

bool WebManager::doPrivyDuelCreate(WebCallback<PrivyDuelCreateResult> done) {
  return post<PrivyDuelCreateCommand>({}, done);
}

bool WebManager::doJoinTablePrivy(int privyid, WebCallback<PrivyJoinTableResult> done) {
  return post<PrivyJoinTableCommand>({{"privyid", privyid}}, done);
}

bool WebManager::doWatchGamePrivy(int privyid, WebCallback<PrivyWatchGameResult> done) {
  return post<PrivyWatchGameCommand>({{"privyid", privyid}}, done);
}

bool WebManager::doGetPrivyRoomInfo(int privyid, WebCallback<PrivyRoomInfoResult> done) {
  return get<PrivyRoomInfoCommand>({{"privyid", privyid}}, done);
}
