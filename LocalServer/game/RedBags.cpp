/*
 * Watches outgoing frames for horns that announce a red bag, and pays grabs out of the stored bag.
 * onFrame and grab meet only in the shared record under keyOf, which holds the total, what is left
 * and who took. A bag must therefore have gone out in a horn before grab can find it.
 */
#include "LocalServer/game/RedBags.h"

#include <algorithm>

#include "zudedIvizodez.pb.h"

namespace server {
namespace {

constexpr int ThanksHorn = 5;  // A horn that carries a red bag.
constexpr int ChargeBag = 1;

std::string keyOf(const std::string& bagId) { return "redbag:" + bagId; }

}  // namespace

RedBags::RedBags(World& world, GameServer& game) : world_(world), game_(game) {
  auto earlier = game.onSent;
  game.onSent = [this, earlier](uint32_t id, const std::string& body) {
    if (earlier) earlier(id, body);
    onFrame(id, body);
  };
  game.on<REQGrabRedBag>([this](Account& player, const REQGrabRedBag& request) { grab(player, request.id()); });
}

// Remembers the bag of every horn that announces one, however it was sent.
void RedBags::onFrame(uint32_t id, const std::string& body) {
  if (id != messageId<NTFUseHorn>) return;
  NTFUseHorn horn;
  if (!horn.ParsePartialFromString(body) || horn.horn_type() != ThanksHorn) return;
  SendRedBagHorn bag;
  if (!bag.ParsePartialFromString(horn.horn_content()) || bag.id().empty()) return;
  // A bag already on record stays as it is: writing it again would refill it and forget its
  // takers.
  if (!world_.accounts.shared(keyOf(bag.id())).isNull()) return;
  // A bag of another type, or one whose content does not parse, is kept with no beans, so a grab
  // of it is answered Empty, not Unknown.
  int64_t beans = 0;
  ChargeRedBag charge;
  if (bag.type() == ChargeBag && charge.ParsePartialFromString(bag.content())) beans = charge.bag_money();
  world_.accounts.setShared(keyOf(bag.id()),
                            engine::ValueMap{{"beans", beans}, {"left", beans}, {"takers", engine::ValueList{}}});
}

void RedBags::grab(Account& player, const std::string& bagId) {
  ACKGrabRedBag answer;
  answer.set_id(bagId);
  engine::Value bag = world_.accounts.shared(keyOf(bagId));
  if (bag.isNull()) {
    answer.set_code(Unknown);
    return game_.send(answer);
  }
  engine::ValueList takers = bag["takers"].asList();
  const auto me = static_cast<int64_t>(player.id);
  if (std::ranges::any_of(takers, [me](const engine::Value& taker) { return taker.asInt64() == me; })) {
    answer.set_code(AlreadyGrabbed);
    return game_.send(answer);
  }
  const int64_t left = bag["left"].asInt64();
  // Reckoned from the first total, not from what is left, and at least one bean: a bag of 25 gives
  // 2 to each of twelve takers and the last 1 to a thirteenth.
  const int64_t share = std::min(left, std::max<int64_t>(bag["beans"].asInt64() / Shares, 1));
  if (share <= 0) {
    answer.set_code(Empty);
    return game_.send(answer);
  }
  takers.push_back(me);
  engine::ValueMap stored = bag.asMap();
  stored["takers"] = takers;
  stored["left"] = left - share;
  world_.accounts.setShared(keyOf(bagId), stored);
  player.beans += share;
  world_.accounts.save(player);
  answer.set_code(0);
  answer.set_money(static_cast<int32_t>(share));
  game_.send(answer);
}

}  // namespace server
