// Kicking a computer off the table before a hand: a member may, and so may anyone with a kick card, which it costs
// him. Another computer then takes the seat.

#include "LocalServer/game/Table.h"
#include "LocalServer/game/Wire.h"
#include "LocalServer/web/routes/Membership.h"
#include "config/Props.h"
#include "zudedIvizodez.pb.h"

namespace server {

using namespace wire;

namespace {

// The kick result codes, as the client words them.
constexpr int NoKickCard = 1;
constexpr int KickFailed = 2;
constexpr int HandRuns = 3;
constexpr int KickByCard = 1;  // KickInfo's type.
constexpr int KickedOut = 0;   // KickInfo's reason.

}  // namespace

void Table::listenToKicks() {
  game_.on<REQKickOff>([this](Account& player, const REQKickOff& request) { kick(player, request); });
}

int Table::seatOf(uint64_t user) const {
  for (int seat : AllSeats) {
    if (seat != Player && userOf(seat) == user) return seat;
  }
  return -1;
}

void Table::kick(Account& player, const REQKickOff& request) {
  ACKKickOff answer;
  // The private rooms' own kicks are not built here.
  const bool open = room_ && !privy_ && player_ == &player;
  const int seat = open ? seatOf(static_cast<uint64_t>(request.to_user_id())) : -1;
  const bool member = membership::isCurrent(membership::stateOf(player), membership::today());
  int64_t& cards = player.prop(prop::KickCard);
  const int code = playing_ ? HandRuns : seat < 0 ? KickFailed : member || cards > 0 ? 0 : NoKickCard;
  answer.set_result_id(code);
  if (code != 0) return game_.send(answer);

  if (!member) --cards;
  world_.accounts.save(player);
  answer.set_curr_cnt(static_cast<int32_t>(cards));
  answer.set_custom_cnt(++kicks_);
  game_.send(answer);

  const uint64_t kicked = userOf(seat);
  KickInfo info;
  info.set_reason(KickedOut);
  info.set_user_id(static_cast<int64_t>(kicked));
  info.set_type(KickByCard);
  NTFTableEvent events;
  TableEventItem& item = *events.add_event_list() = event(TableEvent::Kick, player.id, wireSeat(Player), info);
  item.set_kicked_user_id(static_cast<int64_t>(kicked));
  game_.send(events);

  ++arrivals_[seat];
  sendNewcomer(seat);
}

// The computer that takes a seat: his sitting down, who he is, and his being ready.
void Table::sendNewcomer(int seat) {
  const uint64_t user = userOf(seat);
  const int shown = wireSeat(seat);
  NTFTableEvent events;
  *events.add_event_list() = event(TableEvent::SitDown, user, shown);
  *events.add_event_list() = event(TableEvent::Profile, user, shown, computerProfile(seat));
  *events.add_event_list() = event(TableEvent::Figures, user, shown, computerFigures(seat));
  *events.add_event_list() = event(TableEvent::Display, user, shown, UserShow());
  *events.add_event_list() = event(TableEvent::Ready, user, shown);
  game_.send(events);
}

}  // namespace server
