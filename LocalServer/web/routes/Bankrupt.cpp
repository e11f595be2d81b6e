// Relief for sharing a bust: a hand that leaves the player unable to afford any room makes it due, and he may take it
// once a day, by a share of the kind that these routes know. What it gives is the table below.

#include "LocalServer/web/Call.h"
#include "LocalServer/web/routes/Membership.h"
#include "LocalServer/web/routes/Relief.h"
#include "config/Props.h"

namespace server {
namespace {

constexpr const char* Feature = "bankrupt";

constexpr int NotBroke = 2901;
constexpr int TakenToday = 2902;
constexpr int UnknownShare = 2903;

constexpr const char* GroupShare = "2";

struct Gift {
  int prop;
  int64_t count;
};
constexpr Gift Gifts[] = {{prop::Beans, 2000}, {prop::Horn, 1}};

struct Due {
  bool bust = false;  // Since the last claim.
  int64_t claimedDay = -1;
};

Due dueOf(const Account& player) {
  const auto stored = player.features.find(Feature);
  if (stored == player.features.end()) return {};
  return {.bust = stored->second["bust"].asBool(), .claimedDay = stored->second["claimedday"].asInt64()};
}

void save(Account& player, const Due& due) {
  player.features[Feature] = ValueMap{{"bust", due.bust}, {"claimedday", due.claimedDay}};
}

int64_t countOf(Account& player, int prop) { return prop == prop::Beans ? player.beans : player.prop(prop); }

// Each gift with what the player would hold after it, or holds now that it is paid.
ValueList propList(Account& player, bool paid) {
  ValueList list;
  for (const Gift& gift : Gifts) {
    const int64_t total = countOf(player, gift.prop) + (paid ? 0 : gift.count);
    list.push_back(ValueMap{{"propid", gift.prop}, {"propchg", gift.count}, {"propnum", total}});
  }
  return list;
}

// Why the relief is not the player's now, or nothing when it is.
std::optional<ValueMap> refusalOf(Call& call, const Due& due) {
  if (call.text("sharetype") != GroupShare) return refusal(UnknownShare, "这种分享没有救济");
  if (due.claimedDay == membership::today()) return refusal(TakenToday, "今天已经领过分享救济了，明天再来吧");
  if (!due.bust) return refusal(NotBroke, "破产后才能领取分享救济");
  return std::nullopt;
}

ValueMap offer(Call& call) {
  if (auto refused = refusalOf(call, dueOf(*call.player))) return *refused;
  return {{"proplist", propList(*call.player, false)}};
}

ValueMap claim(Call& call) {
  Account& player = *call.player;
  Due due = dueOf(player);
  if (auto refused = refusalOf(call, due)) return *refused;
  for (const Gift& gift : Gifts) {
    if (gift.prop == prop::Beans) {
      player.beans += gift.count;
    } else {
      player.prop(gift.prop) += gift.count;
    }
  }
  due = {.bust = false, .claimedDay = membership::today()};
  save(player, due);
  return {{"proplist", propList(player, true)}};
}

}  // namespace

void relief::noteBust(Account& player) {
  Due due = dueOf(player);
  due.bust = true;
  save(player, due);
}

void addBankruptRoutes(Routes& routes) {
  routes.forPlayer["/share/bankrupt/cfg"] = offer;
  routes.forPlayer["/share/bankrupt/reward"] = claim;
}

}  // namespace server
