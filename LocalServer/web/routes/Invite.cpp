// Invitations: a player enters another account's user number as his invitation code, once per account and device,
// and gets the invitee's beans; the inviter's red packet for him can be collected once he has won enough hands at
// this server. Each packet is paid once.

#include <algorithm>

#include "LocalServer/web/Call.h"
#include "LocalServer/web/routes/Welfare.h"

namespace server {
namespace {

constexpr const char* Feature = "invite";

constexpr int BadCode = 2701;
constexpr int OwnCode = 2702;
constexpr int UnknownCode = 2703;
constexpr int AlreadyEntered = 2704;
constexpr int NothingToCollect = 2705;

// "/invitestatus": whether this account and device may still enter a code.
constexpr int MayEnter = 0;
constexpr int AccountEntered = 2;
constexpr int DeviceEntered = 3;

constexpr int WinsNeeded = 5;
constexpr int64_t PacketBeans = 5000;

std::string deviceKey(const std::string& device) { return "invite/device:" + device; }

engine::Value stateOf(const Account& account) {
  const auto stored = account.features.find(Feature);
  return stored == account.features.end() ? engine::Value() : stored->second;
}

std::vector<uint64_t> inviteesOf(const Account& account) {
  std::vector<uint64_t> invitees;
  for (const engine::Value& id : stateOf(account)["invitees"].asList()) invitees.push_back(id.asInt64());
  return invitees;
}

int winsOf(const Account& account) { return stateOf(account)["wins"].asInt(); }

bool isCollected(const Account& inviter, uint64_t invitee) {
  const ValueList collected = stateOf(inviter)["collected"].asList();
  return std::ranges::any_of(collected,
                             [invitee](const engine::Value& id) { return id.asInt64() == int64_t(invitee); });
}

void update(Account& account, const std::string& key, engine::Value value) {
  ValueMap state = stateOf(account).asMap();
  state[key] = std::move(value);
  account.features[Feature] = state;
}

// A code is a user number in decimal, and nothing else.
uint64_t numberOf(const std::string& code) {
  if (code.empty() || code.size() > 19 || !std::ranges::all_of(code, [](char c) { return c >= '0' && c <= '9'; })) {
    return 0;
  }
  return std::stoull(code);
}

ValueMap status(Call& call) {
  if (welfare::hasEnteredInviteCode(*call.player)) return {{"status", AccountEntered}};
  const std::string device = call.text("deviceid");
  if (!device.empty() && !call.world.accounts.shared(deviceKey(device)).isNull()) return {{"status", DeviceEntered}};
  return {{"status", MayEnter}};
}

// The friends who have not yet won enough, and how many packets wait.
ValueMap info(Call& call) {
  const std::vector<uint64_t> invitees = inviteesOf(*call.player);
  ValueList waiting;
  int collectable = 0;
  for (const uint64_t id : invitees) {
    const Account* invitee = call.world.accounts.find(id);
    if (!invitee) continue;
    const int wins = winsOf(*invitee);
    if (wins >= WinsNeeded) {
      if (!isCollected(*call.player, id)) ++collectable;
      continue;
    }
    waiting.push_back(ValueMap{
        {"userid", static_cast<int64_t>(id)}, {"games", wins}, {"totalgames", WinsNeeded}, {"nick", invitee->nick}});
  }
  return {{"num", collectable}, {"status", invitees.empty() ? 0 : 1}, {"invitelist", waiting}};
}

ValueMap collect(Call& call) {
  Account& player = *call.player;
  ValueList collected = stateOf(player)["collected"].asList();
  int64_t beans = 0;
  for (const uint64_t id : inviteesOf(player)) {
    const Account* invitee = call.world.accounts.find(id);
    if (!invitee || winsOf(*invitee) < WinsNeeded || isCollected(player, id)) continue;
    collected.push_back(static_cast<int64_t>(id));
    beans += PacketBeans;
  }
  if (beans == 0) return refusal(NothingToCollect, "还没有可以领取的红包");
  update(player, "collected", collected);
  update(player, "earned", stateOf(player)["earned"].asInt64() + beans);
  player.beans += beans;
  return {{"money", beans}};
}

ValueMap cumulate(Call& call) {
  return {{"num", static_cast<int>(inviteesOf(*call.player).size())},
          {"rewardedmoney", stateOf(*call.player)["earned"].asInt64()}};
}

ValueMap verify(Call& call) {
  Account& player = *call.player;
  const uint64_t code = numberOf(call.text("invitecode"));
  if (code == 0) return refusal(BadCode, "红包口令不正确");
  if (code == player.id) return refusal(OwnCode, "不能填写自己的红包口令哦");
  if (welfare::hasEnteredInviteCode(player)) return refusal(AlreadyEntered, "您已经填写过红包口令了");
  const std::string device = call.text("deviceid");
  if (!device.empty() && !call.world.accounts.shared(deviceKey(device)).isNull()) {
    return refusal(AlreadyEntered, "这台设备已经填写过红包口令了");
  }
  Account* inviter = call.world.accounts.find(code);
  if (!inviter) return refusal(UnknownCode, "红包口令不存在");

  ValueList invitees = stateOf(*inviter)["invitees"].asList();
  invitees.push_back(static_cast<int64_t>(player.id));
  update(*inviter, "invitees", invitees);
  if (!call.world.accounts.save(*inviter)) return refusal(BadCode, "红包口令暂时无法使用");
  update(player, "inviter", static_cast<int64_t>(code));
  if (!device.empty()) call.world.accounts.setShared(deviceKey(device), static_cast<int64_t>(player.id));
  player.beans += welfare::InviteeBeans;
  return {{"money", welfare::InviteeBeans}};
}

// The wins that open an inviter's packet.
void countWin(World&, Account& player, const FinishedHand& hand) {
  if (hand.escaped || hand.score <= 0 || !welfare::hasEnteredInviteCode(player)) return;
  update(player, "wins", winsOf(player) + 1);
}

}  // namespace

namespace welfare {

bool hasEnteredInviteCode(const Account& account) { return stateOf(account)["inviter"].asInt64() != 0; }

}  // namespace welfare

void addInviteRoutes(Routes& routes) {
  routes.forPlayer["/invitestatus"] = status;
  routes.forPlayer["/inviteinfo/v2"] = info;
  routes.forPlayer["/invitereward"] = collect;
  routes.forPlayer["/inviteshareinfo"] = cumulate;
  routes.forPlayer["/verifyinvitecode"] = verify;
  routes.afterHand.push_back(countWin);
}

}  // namespace server
