// The small announcements that every phase makes, and the lines of the table's game record.

#include "Engine/core/Log.h"
#include "game/rules/turn/RuleAlly.h"
#include "game/rules/values/RankVO.h"
#include "offline/referee/OfflineLogic.h"

void OfflineLogic::onProcess(int step, int seconds, int seat, engine::ValueMap values) {
  engine::log::info("流程>[%d]%s,Delay=%d,Seat=%d", step, phaseName(step), seconds, seat);
  // The record is a local passed by address, so a listener must copy what it needs and not keep
  // the pointer.
  const QVPROCESS process{.process = step, .time = seconds, .seat = seat, .data = std::move(values)};
  dispatchEvent("SHOW_PROCESS", &process);
}

void OfflineLogic::announceResult() {
  engine::log::info("流程>[%d]结算,Delay=%d,Seat=%d", OfflinePhase::Result, static_cast<int>(PauseSeconds), Player);
  // Only clears the banners: the table has no phase for the settlement, and would name the phase of play that shares
  // its number.
  const QVPROCESS process{.seat = Player};
  dispatchEvent("SHOW_PROCESS", &process);
}

void OfflineLogic::showWaitingStep(int step, bool forPlayer) {
  // The flag chooses both the event and the seat: the player's own waiting step names the player's
  // seat, the general one names none.
  const QVPROCESS process{.process = step, .seat = forPlayer ? Player : Unset};
  dispatchEvent(forPlayer ? "SHOW_MY_PROCESS" : "SHOW_PROCESS", &process);
}

void OfflineLogic::updateStatusCount(int seat, int count, int kind) {
  dispatchEvent("SHOW_STATUS_COUNT", engine::ValueMap{{"seat", seat}, {"count", count}, {"type", kind}});
}

void OfflineLogic::showAnimMutual(int from, int to, int kind) {
  dispatchEvent("SHOW_ANIMMUTUAL", engine::ValueMap{{"fromid", from}, {"toid", to}, {"type", kind}});
}

void OfflineLogic::showRank(int seat, int place) { dispatchEvent("SHOW_STATUS_RANK", RankVO::create(seat, place)); }

QVTRIBUTELIST OfflineLogic::getTributeList(int kind, std::string text) { return {kind, {{.text = std::move(text)}}}; }

QVTRIBUTELIST OfflineLogic::getTributeList(int kind, std::string text, const Cards& cards) {
  QVTRIBUTELIST line{kind};
  // The text goes with the first card only, as the exchange leaves it empty for the rest: cards 5
  // and 9 with "A" give {5, "A"} and {9, ""}. With no cards the line has no items and the text is
  // dropped.
  for (int id : cards) line.items.push_back({id, std::exchange(text, "")});
  return line;
}

int OfflineLogic::lineKind(int from, int to) {
  // The kind is seen from the player's side. A move between allies is neutral; otherwise it is a
  // loss when the giving seat is the player or an ally, and a gain when it is an opponent.
  if (RuleAlly::isAlly(from, to)) return QVTRIBUTELIST::Other;
  return RuleAlly::isAlly(from, Player) ? QVTRIBUTELIST::OurLoss : QVTRIBUTELIST::OurGain;
}

void OfflineLogic::onTributeRecord(const QVTRIBUTELIST& line) { dispatchEvent("SHOW_TRIBUTE_RECORD", &line); }

void OfflineLogic::showHeading(const char* heading) {
  onTributeRecord(getTributeList(QVTRIBUTELIST::Heading, heading));
}

// Replays stored lines without storing them again, which is what restoring a game needs;
// addToRecord is the one that does both.
void OfflineLogic::showRecord(const char* heading, const Record& record) {
  showHeading(heading);
  for (const QVTRIBUTELIST& line : record) onTributeRecord(line);
}

void OfflineLogic::addToRecord(Record& record, QVTRIBUTELIST line) {
  // The line is shown before it is stored, because the move below empties it.
  onTributeRecord(line);
  record.push_back(std::move(line));
}
