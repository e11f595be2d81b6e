/*
 * Owns the open tables and passes each player's game and takeover requests to the one where he
 * sits. The table is looked up anew for each request, so opening or closing one needs no other
 * bookkeeping.
 */
#include "LocalServer/game/ddz/DDZTables.h"

#include <algorithm>

#include "zudedIvizodez.pb.h"

namespace server {

DDZTables::DDZTables(World& world, GameServer& game) : world_(world) {
  // The handlers keep a pointer to this object, so it must live as long as they can be called.
  game.on<DDZGameMessage>([this](Account& player, const DDZGameMessage& message) {
    if (DDZTable* table = tableOf(player.id)) table->onRequest(message.msgid(), message.msgbody());
  });
  // At a Gouji table the request is that table's.
  game.onFirst<REQTrusteeship>([this](Account& player, const REQTrusteeship& request) {
    constexpr int TakeOver = 0;
    DDZTable* table = tableOf(player.id);
    if (table) table->onTakeOver(request.code() == TakeOver);
    return table != nullptr;
  });
}

DDZTable* DDZTables::open(DDZTable::Setup setup) {
  return tables_.emplace_back(DDZTable::create(world_, std::move(setup))).get();
}

void DDZTables::close(DDZTable* table) {
  const auto found = std::ranges::find(tables_, table, &engine::RefPtr<DDZTable>::get);
  if (found == tables_.end()) return;
  // The table may be closing itself from inside its own call.
  const engine::RefPtr<DDZTable> keep = *found;
  // Erasing ends the list's own reference, which may be the last but for the one just taken.
  tables_.erase(found);
  keep->close();
}

DDZTable* DDZTables::tableOf(uint64_t user) const {
  for (const engine::RefPtr<DDZTable>& table : tables_) {
    const int seat = table->playerSeat();
    // Only the player's seat is compared, so a computer's id finds no table.
    if (seat >= 0 && table->setup().seats.at(static_cast<size_t>(seat)).user == user) return table.get();
  }
  return nullptr;
}

}  // namespace server
