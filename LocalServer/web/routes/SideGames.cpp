/*
 * Gives the side games shared access to a player's stored state and balances, and words their
 * prizes.
 */
#include "LocalServer/web/routes/SideGames.h"

#include "config/Props.h"

namespace server::sidegames {

// Returns a copy, empty for an unknown feature; changes to it are lost unless setState stores
// them.
ValueMap stateOf(const Account& account, const std::string& feature) {
  const auto stored = account.features.find(feature);
  return stored == account.features.end() ? ValueMap{} : stored->second.asMap();
}

// Rewrites the record with one key replaced, keeping the others.
void setState(Account& account, const std::string& feature, const std::string& key, engine::Value value) {
  ValueMap state = stateOf(account, feature);
  state[key] = std::move(value);
  account.features[feature] = state;
}

// Beans and coins have their own account fields; writing through the reference changes the balance
// itself.
int64_t& holding(Account& account, int prop) {
  if (prop == prop::Beans) return account.beans;
  if (prop == prop::Coins) return account.coins;
  return account.prop(prop);
}

std::string prizeText(int prop, int64_t count) {
  switch (prop) {
    case prop::Beans: return std::to_string(count) + "游戏豆";
    case prop::Coins: return std::to_string(count) + "沐禾币";
    case prop::Praise: return std::to_string(count) + "个点赞";
    case prop::Rose: return std::to_string(count) + "朵玫瑰";
    case prop::Horn: return std::to_string(count) + "个喇叭";
    case prop::KickCard: return std::to_string(count) + "张踢人卡";
    default: return std::to_string(count) + "个道具";
  }
}

}  // namespace server::sidegames
