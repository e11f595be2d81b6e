// Private rooms: what may be chosen, creating one (for beans, for room cards or as a duel), its details by number,
// joining and watching it.

#include <algorithm>

#include "Engine/core/Base64.h"
#include "LocalServer/state/PrivyRooms.h"
#include "LocalServer/state/Rooms.h"
#include "LocalServer/web/Call.h"
#include "config/Props.h"
#include "records/PlayType.h"
#include "zudedIvizodez.pb.h"

namespace server {
namespace {

// The codes by which the client tells the refusals apart. Creating and joining have separate codes
// for too few beans.
constexpr int TooFewBeansToCreate = 1165;
constexpr int TooFewRoomCards = 1166;
constexpr int BadChoice = 1167;
constexpr int NoSuchRoom = 1180;
constexpr int TableFull = 1183;
constexpr int TooFewBeansToJoin = 1184;
constexpr int NotWatchable = 1185;

// The floor for creating a room, whatever its stake. It is compared with the player's beans and is
// not a price.
constexpr int CreateBeans = 20000;
constexpr int Watching = 1;  // "status": the room's hand is being played.

// A base, the beans that a player needs at it, and its fee: half a hall room's.
struct Stake {
  int base;
  int leastBeans;
};
// Every base in TributeBases and PlainBases needs an entry here, because createForBeans() looks a
// base up in both places and refuses it when either lacks it.
constexpr Stake Stakes[] = {{100, 20000}, {300, 30000}, {500, 50000}, {2000, 100000}};
// Whole-number division: 100 gives 25, 300 gives 75, 2000 gives 500. The bases above all divide by
// 4, so nothing is lost.
constexpr int feeAt(int base) { return base / 4; }
// These lists serve twice: the config answers offer them, and readSettings() checks requests
// against them. An entry added here is therefore both shown and accepted.
constexpr int PlayTypes[] = {PlayType::OpenWithFours, PlayType::DoubleKill, PlayType::SixDecks};
// Bases with tribute start higher: a series costs more.
constexpr int TributeBases[] = {300, 500, 2000};
constexpr int PlainBases[] = {100, 300, 500};
constexpr int WatcherChoices[] = {0, 2, 4};
constexpr int ScoringChoices[] = {0, 1};

// A series paid with room cards: 4 games are free, 8 cost one card and 16 cost two.
struct Run {
  int games;
  int cards;
};
constexpr Run Runs[] = {{4, 0}, {8, 1}, {16, 2}};

// The fixed settings of a duel. duelConfig() shows them and createDuel() applies them, so both
// stay in step.
struct Duel {
  int leastBeans = 20000;
  int fee = 1000;
  int games = 4;
  int playType = PlayType::OpenWithFours;
  int64_t deductLimit = 20000;
};
constexpr Duel DuelRoom;

// A rule of a play type, and its options: ids as the referee's switches know them.
struct RuleChoice {
  int id;
  const char* name;
};
// "chosen" is the id of the default option, not its position, and must be the id of one of the
// options. Otherwise checkedOptions() would turn down even an empty choice.
struct Rule {
  int id;
  const char* name;
  std::vector<RuleChoice> options;
  int chosen;
};

// The rules are built on the first call and kept, so the reference stays valid. The single rules
// must stand before the lists, which copy them. A play type that is not known has no rules;
// readSettings() turns it down by its own check.
const std::vector<Rule>& rulesOf(int playType) {
  static const Rule LastThrees{1, "3必须最后出", {{0, "3可随时出"}, {1, "3必须最后出"}}, 1};
  static const Rule LowestReturn{2, "回贡", {{1, "最小回4"}, {2, "最小回5"}, {3, "最小回6"}}, 2};
  static const std::vector<Rule> Full{LastThrees, LowestReturn};
  static const std::vector<Rule> Threes{LastThrees};
  static const std::vector<Rule> None;
  switch (playType) {
    case PlayType::OpenWithFours:
    case PlayType::SixDecks: return Full;
    case PlayType::DoubleKill: return Threes;
    default: return None;
  }
}

template <class Range, class Item>
bool offers(const Range& range, const Item& item) {
  return std::ranges::find(range, item) != std::ranges::end(range);
}

// Taking a span lets arrays of different lengths share this one function.
ValueList intList(std::span<const int> values) { return {values.begin(), values.end()}; }

// The rules as the client's dialog gets them, with the id of the default option under "defopt". An
// unknown play type gives an empty list.
ValueList ruleList(int playType) {
  ValueList list;
  for (const Rule& rule : rulesOf(playType)) {
    ValueList options;
    for (const RuleChoice& option : rule.options) options.push_back(ValueMap{{"id", option.id}, {"name", option.name}});
    list.push_back(ValueMap{
        {"ruleid", rule.id}, {"name", rule.name}, {"defopt", rule.chosen}, {"modify", 1}, {"options", options}});
  }
  return list;
}

// The chosen options, checked against the play type's rules and written again, or nothing when one does not fit.
// A rule that was not chosen plays its default.
std::optional<std::string> checkedOptions(int playType, const std::string& sent) {
  // An empty string is a valid choice: the list stays empty and every rule falls back to its
  // default. Anything else must be Base64 of a RuleOptionList, or the whole choice is refused.
  RuleOptionList list;
  if (!sent.empty()) {
    const std::optional<std::string> bytes = engine::decodeBase64(sent);
    if (!bytes || !list.ParseFromString(*bytes)) return std::nullopt;
  }
  RuleOptionList checked;
  for (const Rule& rule : rulesOf(playType)) {
    // Starts with the default and lets a sent option replace it; if a rule is sent twice, the last
    // one counts. For OpenWithFours with only rule 2 set to 3, the result holds rule 1 with its
    // default 1 and rule 2 with 3.
    int value = rule.chosen;
    for (const RuleOption& option : list.options()) {
      if (option.id() == rule.id) value = option.value();
    }
    if (!std::ranges::any_of(rule.options, [value](const RuleChoice& choice) { return choice.id == value; })) {
      return std::nullopt;
    }
    RuleOption& kept = *checked.add_options();
    kept.set_id(rule.id);
    kept.set_value(value);
  }
  // The loop above looks only for rules that the play type has, so a foreign one would go
  // unnoticed there. This pass refuses it, for example rule 2 sent with DoubleKill.
  for (const RuleOption& option : list.options()) {
    if (!std::ranges::any_of(rulesOf(playType), [&](const Rule& rule) { return rule.id == option.id(); })) {
      return std::nullopt;
    }
  }
  // Encodes the rebuilt list and not the text that was sent, so the room keeps exactly one checked
  // value per rule, in the order of rulesOf().
  return engine::encodeBase64(checked.SerializeAsString());
}

ValueMap moneyConfig(Call&) {
  ValueList stakes;
  for (const Stake& stake : Stakes) {
    stakes.push_back(ValueMap{{"btmoney", stake.base},
                              {"minmoney", stake.leastBeans},
                              {"maxmoney", NoUpperLimit},
                              {"cost", feeAt(stake.base)}});
  }
  ValueList plays;
  // Each play type appears twice, with tribute ("jg" 1) and without, because the two allow
  // different bases. Three play types make six entries.
  for (int playType : PlayTypes) {
    plays.push_back(ValueMap{{"playtype", playType}, {"jg", 1}, {"btmoneys", intList(TributeBases)}});
    plays.push_back(ValueMap{{"playtype", playType}, {"jg", 0}, {"btmoneys", intList(PlainBases)}});
  }
  return {{"createmoney", CreateBeans},
          {"btmoneys", stakes},
          {"plays", plays},
          {"watchlist", intList(WatcherChoices)},
          {"scoringmodellist", intList(ScoringChoices)}};
}

ValueMap cardConfig(Call&) {
  ValueList runs;
  for (const Run& run : Runs) runs.push_back(ValueMap{{"game", run.games}, {"card", run.cards}});
  return {{"cardlist", runs},
          {"playlist", intList(PlayTypes)},
          {"watchlist", intList(WatcherChoices)},
          {"scoringmodellist", intList(ScoringChoices)}};
}

ValueMap ruleConfig(Call& call) {
  const int playType = static_cast<int>(call.number("playtype"));
  return {{"privytype", call.number("privytype")}, {"playtype", playType}, {"rulelist", ruleList(playType)}};
}

ValueMap duelConfig(Call&) {
  return {{"minmoney", DuelRoom.leastBeans}, {"cost", DuelRoom.fee},
          {"createmoney", CreateBeans},      {"jg", 0},
          {"duelgame", DuelRoom.games},      {"privytype", PrivyKind::Duel},
          {"playtype", DuelRoom.playType},   {"deductlimit", DuelRoom.deductLimit}};
}

std::string invitation(const PrivyRoom& room) {
  return "我在够级私人场开了房间，房间号：" + std::to_string(room.number) + "，快来一起玩！";
}

// What every answer about a room says of it.
ValueMap describePrivy(const PrivyRoom& room) {
  // The general description of the underlying hall room, extended with the price in cards. The
  // private room's number serves as both "privyid" and "tableid" below.
  ValueMap info = describeRoom(room.room());
  info["card"] = room.cards;
  return {{"privyid", room.number},
          {"roomid", room.room().roomid},
          {"tableid", room.number},
          {"matchinfo", ValueMap{{"roomid", room.room().roomid}, {"tableid", room.number}}},
          {"roominfo", info},
          {"nick", room.ownerNick},
          {"privytype", room.kind},
          {"playtype", room.playType},
          {"rulelist", ruleList(room.playType)},
          {"options", room.options},
          {"watchnum", room.watchers},
          {"scoringmodel", room.scoring},
          {"escape", int{room.escape}},
          {"deductlimit", room.deductLimit},
          {"privycontent", invitation(room)}};
}

// The common end of all three ways to create a room; the caller has made its checks by now. The
// answer describes the room that create() returns, since the one passed in has been moved from.
// Money and props are read after any change, so the client sees the current amounts.
ValueMap created(Call& call, PrivyRoom room, ValueList props = {}) {
  room.owner = call.player->id;
  room.ownerNick = call.player->nick;
  ValueMap reply = describePrivy(PrivyRooms(call.world.accounts).create(std::move(room)));
  reply["money"] = call.player->beans;
  reply["proplist"] = std::move(props);
  return reply;
}

ValueMap shortOfBeansToCreate(int least) {
  return refusal(TooFewBeansToCreate, "您的游戏豆不足，无法创建房间", {{"minmoney", std::to_string(least)}});
}

// The settings that both kinds of table take from the request, or a refusal.
std::optional<ValueMap> readSettings(Call& call, PrivyRoom& room) {
  room.playType = static_cast<int>(call.number("playtype"));
  room.tribute = call.number("jg") == 1;
  room.watchers = static_cast<int>(call.number("watchnum"));
  room.escape = call.number("escape") != 0;
  room.scoring = static_cast<int>(call.number("scoringmodel"));
  const std::optional<std::string> options = checkedOptions(room.playType, call.text("options"));
  if (!offers(PlayTypes, room.playType) || !offers(WatcherChoices, room.watchers) ||
      !offers(ScoringChoices, room.scoring) || !options) {
    return refusal(BadChoice, "房间设置有误，请重新选择");
  }
  room.options = *options;
  return std::nullopt;
}

ValueMap createForBeans(Call& call) {
  PrivyRoom room{.kind = PrivyKind::Beans};
  if (std::optional<ValueMap> refused = readSettings(call, room)) return *refused;
  room.base = static_cast<int>(call.number("btmoney"));
  const auto stake = std::ranges::find(Stakes, room.base, &Stake::base);
  // Being in Stakes is not enough, as the base must also suit the tribute setting. Base 100 with
  // tribute and base 2000 without it are both found in Stakes and still refused.
  if (stake == std::end(Stakes) || !offers(room.tribute ? std::span<const int>(TributeBases) : PlainBases, room.base)) {
    return refusal(BadChoice, "房间设置有误，请重新选择");
  }
  // The higher of the two limits applies: base 100 needs 20000 beans, base 2000 needs 100000.
  const int least = std::max(CreateBeans, stake->leastBeans);
  if (call.player->beans < least) return shortOfBeansToCreate(least);
  // The fee is only noted in the room; this function takes no beans from the player.
  room.fee = feeAt(room.base);
  room.leastBeans = stake->leastBeans;
  return created(call, std::move(room));
}

ValueMap createForCards(Call& call) {
  PrivyRoom room{.kind = PrivyKind::Practice};
  if (std::optional<ValueMap> refused = readSettings(call, room)) return *refused;
  room.games = static_cast<int>(call.number("game"));
  // The request names the number of games, and the price comes from the table, so the client has
  // no say in what a series costs.
  const auto run = std::ranges::find(Runs, room.games, &Run::games);
  if (run == std::end(Runs)) return refusal(BadChoice, "房间设置有误，请重新选择");
  room.cards = run->cards;
  // A reference into the player's own stock, so the subtraction below changes the account itself.
  // It comes after the last refusal, because a player who is turned down must keep his cards.
  int64_t& cards = call.player->prop(prop::RoomCard);
  if (cards < room.cards) return refusal(TooFewRoomCards, "您的房卡不足，请先购买房卡");
  cards -= room.cards;
  ValueList props;
  // The free run changes nothing, so it reports no prop. With 5 cards and 16 games, the entry says
  // a change of -2 and 3 left.
  if (room.cards > 0) {
    props.push_back(ValueMap{{"propid", prop::RoomCard}, {"changenum", -room.cards}, {"propnum", cards}});
  }
  return created(call, std::move(room), std::move(props));
}

ValueMap createDuel(Call& call) {
  if (call.player->beans < std::max(CreateBeans, DuelRoom.leastBeans)) {
    return shortOfBeansToCreate(std::max(CreateBeans, DuelRoom.leastBeans));
  }
  // Nothing here comes from the request. The empty choice gives the play type's default options,
  // and dereferencing the result relies on those defaults passing the check in checkedOptions().
  // The named fields must keep the order in which PrivyRoom declares them, as C++ demands.
  return created(call, {.kind = PrivyKind::Duel,
                        .playType = DuelRoom.playType,
                        .fee = DuelRoom.fee,
                        .leastBeans = DuelRoom.leastBeans,
                        .games = DuelRoom.games,
                        .escape = false,
                        .options = *checkedOptions(DuelRoom.playType, ""),
                        .deductLimit = DuelRoom.deductLimit});
}

// Looks up the room by the number that the player typed. The result is empty when there is none,
// and each caller must answer that with noSuchRoom() before using it.
std::optional<PrivyRoom> roomOf(Call& call) {
  return PrivyRooms(call.world.accounts).find(static_cast<int>(call.number("privyid")));
}

ValueMap noSuchRoom() { return refusal(NoSuchRoom, "房间不存在或已解散，请核对房间号"); }

ValueMap roomInfo(Call& call) {
  const std::optional<PrivyRoom> room = roomOf(call);
  if (!room) return noSuchRoom();
  ValueMap reply = describePrivy(*room);
  reply["status"] = room->standing ? Watching : 0;
  return reply;
}

// Checks whether the player may enter and describes the table. It neither seats him nor takes
// beans. A full table is reported before a lack of beans, so nobody is told to get beans for a
// room that he could not enter anyway.
ValueMap join(Call& call) {
  const std::optional<PrivyRoom> room = roomOf(call);
  if (!room) return noSuchRoom();
  // The standing room's six seats are its computers'.
  if (room->standing) {
    return refusal(TableFull, "房间人数已满", {{"watchnum", std::to_string(room->watchers)}});
  }
  // Compares with the stake's own limit and not with CreateBeans, which concerns only the player
  // who creates a room.
  if (call.player->beans < room->leastBeans) {
    return refusal(TooFewBeansToJoin, "您的游戏豆不足，无法加入房间",
                   {{"watchnum", std::to_string(room->watchers)},
                    {"minmoney", std::to_string(room->leastBeans)},
                    {"money", std::to_string(call.player->beans)}});
  }
  ValueMap reply = describePrivy(*room);
  reply["money"] = call.player->beans;
  return reply;
}

// Only a room whose hand is played without the player can be watched here: the standing one.
ValueMap watch(Call& call) {
  const std::optional<PrivyRoom> room = roomOf(call);
  if (!room) return noSuchRoom();
  // The room must also have been set up for watchers: 0 is one of the WatcherChoices and means
  // that nobody may watch.
  if (!room->standing || room->watchers < 1) return refusal(NotWatchable, "该房间现在不能观战");
  return describePrivy(*room);
}

}  // namespace

// The handlers that create or join read call.player without checking it, so they belong in
// forPlayer and not among the open routes.
void addPrivyRoutes(Routes& routes) {
  routes.forPlayer["/privy/cfg"] = moneyConfig;
  routes.forPlayer["/privy/card/cfg"] = cardConfig;
  routes.forPlayer["/privy/rule/cfg"] = ruleConfig;
  routes.forPlayer["/privy/duel/cfg"] = duelConfig;
  routes.forPlayer["/privy/createtable"] = createForBeans;
  routes.forPlayer["/privy/card/createtable"] = createForCards;
  routes.forPlayer["/privy/duel/createtable"] = createDuel;
  routes.forPlayer["/privy/roominfo"] = roomInfo;
  routes.forPlayer["/privy/jointable"] = join;
  routes.forPlayer["/privy/watchtable"] = watch;
}

}  // namespace server
