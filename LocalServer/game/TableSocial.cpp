// What the player says and throws at the table, and the horn that everybody hears.

#include <algorithm>

#include "Engine/core/ValueFormats.h"
#include "LocalServer/game/FamilyBadge.h"
#include "LocalServer/game/Table.h"
#include "LocalServer/state/Credit.h"
#include "LocalServer/state/HornCosts.h"
#include "LocalServer/state/Rooms.h"
#include "config/Props.h"
#include "zudedIvizodez.pb.h"

namespace server {
namespace {

// The results of a horn as the client reads them; one that it does not know it passes over in silence.
constexpr int NoHorns = 1;
constexpr int Unsayable = 9;
constexpr int CreditTooLow = -114;
constexpr size_t LongestHorn = 200;  // Bytes.
constexpr int PlayersOwnWords = 1;
constexpr int ReadyMadeWords = 18;
// What a ready-made horn shows.
enum ReadyMade { RedBagPassword = 2, OwnRecord = 3 };
constexpr int ThrownProp = 1;  // As the reason of a charm change.

bool isSayable(const REQUseHorn& request) {
  if (request.horn_type() == ReadyMadeWords) {
    return request.player_horn_type() == RedBagPassword || request.player_horn_type() == OwnRecord;
  }
  return request.horn_type() == PlayersOwnWords && !request.horn_content().empty() &&
         request.horn_content().size() <= LongestHorn;
}

// The server words a ready-made horn itself: its template names the sender and his figures.
TemplateHorn readyMade(const Account& player, int kind) {
  const engine::ValueMap sender{{"userid", static_cast<int64_t>(player.id)},
                                {"nick", player.nick},
                                {"vipinfo", engine::ValueMap{{"viptype", 0}, {"viplevel", 0}, {"yearflag", 0}}}};
  TemplateHorn words;
  words.set_templatetype(kind);
  if (kind == RedBagPassword) {
    words.set_template_("{me:userinfo1}分享了红包口令：{word:text2}，快来抢红包吧！");
    words.set_hornargvs(engine::toJson(engine::ValueMap{{"me", sender}, {"word", "够级发大财"}}));
  } else {
    words.set_template_("{me:userinfo1}晒出了个人战绩：共{games:text2}局，胜{wins:text2}局！");
    words.set_hornargvs(engine::toJson(
        engine::ValueMap{{"me", sender}, {"games", player.figure("game")}, {"wins", player.figure("win")}}));
  }
  return words;
}

}  // namespace

void Table::listenToSocial() {
  game_.on<REQChat>([this](Account& player, const REQChat& request) {
    NTFChat echo;
    echo.set_send_user_id(static_cast<int64_t>(player.id));
    echo.set_chat_msg_id(request.chat_msg_id());
    game_.send(echo);
  });
  game_.on<REQUseProp>([this](Account& player, const REQUseProp& request) { throwProp(player, request); });
  game_.on<REQUseHorn>([this](Account& player, const REQUseHorn& request) { useHorn(player, request); });
}

// A throw is paid for with the prop, or else with beans; one that cannot be paid for is not made.
void Table::throwProp(Account& player, const REQUseProp& request) {
  const auto charm = std::ranges::find(throwableProps(), request.prop_id(), &Charm::propId);
  const bool atTable = request.to_user_id() > 0 && room_ && !isAway();
  if (charm == throwableProps().end() || !atTable) return;
  int64_t& owned = player.prop(request.prop_id());
  if (owned > 0) {
    --owned;
  } else if (world_.spendableBeans(player) >= ThrowCost) {
    player.beans -= ThrowCost;
    NTFMoneyChange money;
    money.set_user_id(static_cast<int64_t>(player.id));
    money.set_money_chg(-ThrowCost);
    money.set_curr_money(player.beans);
    game_.send(money);
  } else {
    return;
  }
  player.figures["charm"] += charm->thrower;
  world_.accounts.save(player);

  NTFUseProp echo;
  echo.set_send_user_id(static_cast<int64_t>(player.id));
  echo.set_to_user_id(request.to_user_id());
  echo.set_prop_id(request.prop_id());
  echo.set_prop_num(1);
  game_.send(echo);
  NTFCharmChg changed;
  changed.set_user_id(static_cast<int64_t>(player.id));
  changed.set_chg_reason(ThrownProp);
  changed.set_charm_chg(charm->thrower);
  changed.set_curr_charm(static_cast<int32_t>(player.figure("charm")));
  game_.send(changed);
}

// The player's own words go out to all, who here are he alone; each costs horns by how many he sent that day, and a
// ready-made one a horn.
void Table::useHorn(Account& player, const REQUseHorn& request) {
  const std::string advert = privyAdvert(player, request);
  ACKUseHorn answer;
  int64_t& held = player.prop(prop::Horn);
  const bool ownWords = request.horn_type() != ReadyMadeWords && advert.empty();
  const int cost = ownWords ? horns::costOf(horns::sentToday(player) + 1) : 1;
  answer.set_result_id(credit::scoreOf(player) < credit::LowestAllowed ? CreditTooLow
                       : !isSayable(request) && advert.empty()         ? Unsayable
                       : held < cost                                   ? NoHorns
                                                                       : 0);
  if (answer.result_id() == 0) {
    held -= cost;
    if (ownWords) horns::countSent(player);
    world_.accounts.save(player);
  }
  answer.set_curr_horn_cnt(static_cast<int32_t>(std::max<int64_t>(held, 0)));
  answer.set_custom_horn_cnt(horns::sentToday(player));
  game_.send(answer);
  if (answer.result_id() != 0) return;

  NTFUseHorn heard;
  heard.set_horn_type(request.horn_type());
  if (!advert.empty()) {
    heard.set_horn_content(advert);
  } else if (request.horn_type() == ReadyMadeWords) {
    heard.set_horn_content(readyMade(player, request.player_horn_type()).SerializePartialAsString());
  } else {
    PlayerHorn words;
    words.set_from_user_nick(player.nick);
    words.set_content(request.horn_content());
    words.set_user_id(static_cast<int64_t>(player.id));
    UserHornInfo& sender = *words.mutable_user_info();
    sender.set_userid(static_cast<int64_t>(player.id));
    sender.set_nick(player.nick);
    fillFamilyBadge(world_, player.id, *sender.mutable_family());
    heard.set_horn_content(words.SerializePartialAsString());
  }
  game_.send(heard);
}

}  // namespace server
