#include "LocalServer/game/Horns.h"

#include "LocalServer/game/GameServer.h"
#include "config/Props.h"
#include "zudedIvizodez.pb.h"

namespace server {
namespace {

// The answers of REQUseHorn.
constexpr int Sent = 0;
constexpr int NotEnoughHorns = 1;
// The kinds of horn that this server broadcasts.
constexpr int OwnWords = 1;
constexpr int MaxLength = 90;  // Bytes: 30 characters of three.

// The horns that a player holds, as the client learns of a change of props.
NTFPropChange hornsOf(const Account& player, int64_t horns) {
  NTFPropChange change;
  change.set_userid(static_cast<int64_t>(player.id));
  PropChangeItem* item = change.add_props();
  item->set_propid(prop::Horn);
  item->set_num(horns);
  return change;
}

}  // namespace

void addHornHandlers(GameServer& game, World& world) {
  // The client keeps its horn count from the moment it logs in.
  game.onLogin = [&game, earlier = game.onLogin](Account& player, const REQUserLogin& request) {
    if (earlier) earlier(player, request);
    game.send(hornsOf(player, player.prop(prop::Horn)));
  };
  game.on<REQUseHorn>([&game, &world](Account& player, const REQUseHorn& request) {
    ACKUseHorn answer;
    int64_t& horns = player.prop(prop::Horn);
    const bool own = request.horn_type() == OwnWords && !request.horn_content().empty() &&
                     request.horn_content().size() <= MaxLength;
    if (!own || horns < 1) {
      answer.set_result_id(own ? NotEnoughHorns : Sent);
      answer.set_curr_horn_cnt(static_cast<int>(horns));
      return game.send(answer);
    }
    --horns;
    world.accounts.save(player);
    answer.set_result_id(Sent);
    answer.set_curr_horn_cnt(static_cast<int>(horns));
    game.send(answer);
    game.send(hornsOf(player, horns));

    PlayerHorn words;
    words.set_from_user_nick(player.nick);
    words.set_content(request.horn_content());
    words.set_user_id(static_cast<int64_t>(player.id));
    NTFUseHorn broadcast;
    broadcast.set_horn_type(OwnWords);
    broadcast.set_horn_content(words.SerializeAsString());
    game.send(broadcast);
  });
}

}  // namespace server
