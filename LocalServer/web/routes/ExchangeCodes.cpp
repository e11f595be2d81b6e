// Exchange codes: a few codes of this server, each redeemed once per account. The check names the props and issues an
// authorisation, which the redemption must bring back; a new check replaces it.

#include <algorithm>
#include <string>
#include <vector>

#include "LocalServer/state/Secrets.h"
#include "LocalServer/web/Call.h"
#include "config/Props.h"

namespace server {
namespace {

constexpr int NoSuchCode = 1510;
constexpr int AlreadyRedeemed = 1511;
constexpr int NotAuthorised = 1512;

struct Gift {
  int prop;
  int count;
};

struct Code {
  const char* text;
  std::vector<Gift> gifts;
};

const Code Codes[] = {
    {"GOUJI2027", {{prop::Horn, 3}, {prop::KickCard, 2}}},
    {"XINCHUN888", {{prop::ExchangeTicket, 10}}},
};

const Code* findCode(const std::string& text) {
  const auto found = std::ranges::find_if(Codes, [&text](const Code& code) { return code.text == text; });
  return found == std::end(Codes) ? nullptr : &*found;
}

// Kept beside the orders: the codes redeemed, and the one authorisation outstanding, as a hash.
engine::Value stateOf(const Account& player) {
  const auto state = player.features.find("exchange");
  return state == player.features.end() ? engine::Value{} : state->second;
}

void setState(Account& player, const std::string& key, engine::Value value) {
  ValueMap kept = stateOf(player).asMap();
  kept[key] = std::move(value);
  player.features["exchange"] = std::move(kept);
}

bool isRedeemed(const Account& player, const std::string& code) {
  const ValueList redeemed = stateOf(player)["codes"].asList();
  return std::ranges::any_of(redeemed, [&code](const engine::Value& each) { return each.asString() == code; });
}

// A refusal, or null when the code may be redeemed.
const Code* redeemable(const Account& player, const std::string& text, ValueMap& refused) {
  const Code* code = findCode(text);
  if (!code) refused = refusal(NoSuchCode, "兑换码无效，请检查后重新输入");
  if (code && isRedeemed(player, text)) {
    refused = refusal(AlreadyRedeemed, "该兑换码已使用过了");
    return nullptr;
  }
  return code;
}

ValueMap checkCode(Call& call) {
  Account& player = *call.player;
  ValueMap refused;
  const Code* code = redeemable(player, call.text("excode"), refused);
  if (!code) return refused;
  const std::string authorisation = newToken();
  setState(player, "authorisation", ValueMap{{"code", code->text}, {"hash", hashToken(authorisation)}});
  ValueList props;
  for (const Gift& gift : code->gifts) props.push_back(ValueMap{{"id", gift.prop}, {"num", gift.count}});
  return {{"authcode", authorisation}, {"propinfolist", props}};
}

// Pays once: the code is marked and the authorisation spent before the reply.
ValueMap redeemCode(Call& call) {
  Account& player = *call.player;
  ValueMap refused;
  const std::string text = call.text("excode");
  const Code* code = redeemable(player, text, refused);
  if (!code) return refused;
  const engine::Value authorisation = stateOf(player)["authorisation"];
  if (authorisation["code"].asString() != text || authorisation["hash"].asString() != hashToken(call.text("authcode")))
    return refusal(NotAuthorised, "验证已失效，请重新输入兑换码");

  ValueList redeemed = stateOf(player)["codes"].asList();
  redeemed.push_back(text);
  setState(player, "codes", redeemed);
  setState(player, "authorisation", engine::Value{});
  ValueList changes;
  for (const Gift& gift : code->gifts) {
    int64_t& held = player.prop(gift.prop);
    held += gift.count;
    changes.push_back(ValueMap{{"propid", gift.prop}, {"propchg", gift.count}, {"propnum", held}});
  }
  return {{"proplist", changes}};
}

}  // namespace

void addExchangeCodeRoutes(Routes& routes) {
  routes.forPlayer["/exchangecenter/excode/precheck"] = checkCode;
  routes.forPlayer["/exchangecenter/excode/commit"] = redeemCode;
}

}  // namespace server
