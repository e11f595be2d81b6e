// The stored forms of the hand and of the tributes that are owed.

#include "Engine/core/Log.h"
#include "goujiOfflineProtocol.pb.h"
#include "models/offline/OfflineGameState.h"
#include "models/offline/OfflineModel.h"
#include "models/offline/SavedForm.h"

using std::ranges::all_of;
using util::ReaderWriter;

namespace {

constexpr const char* TributeKey = "KEY_OFFLINE_TRIBUTE";

using StoredTributes = google::protobuf::RepeatedPtrField<OfflineTribute>;

void writeTributes(const OfflineModel::Tributes& tributes, StoredTributes* field) {
  for (const QVTRIBUTE& tribute : tributes) {
    OfflineTribute* stored = field->Add();
    stored->set_seat_from(tribute.seat_from);
    stored->set_seat_to(tribute.seat_to);
    stored->set_count(tribute.count);
    stored->set_is_natural_point(tribute.is_natural_point);
  }
}

OfflineModel::Tributes readTributes(const StoredTributes& field) {
  OfflineModel::Tributes tributes;
  for (const OfflineTribute& stored : field) {
    // The values go in by position, so their order has to follow the fields of QVTRIBUTE. The flag
    // is stored as a number, and only 1 counts as true.
    tributes.push_back({stored.seat_from(), stored.seat_to(), stored.count(), stored.is_natural_point() == 1});
  }
  return tributes;
}

// The five lists that a result leaves, which both records hold under the same names.
template <class Record>
void writeOwed(const OfflineModel& model, Record& record) {
  // Back is not among the five: getDataString() stores it separately, and the record under
  // TributeKey does not carry it. A further kind would have to be added here, in readOwed() and in
  // allOwed().
  writeTributes(model.getTribute(TributeKind::Point), record.mutable_t_point());
  writeTributes(model.getTribute(TributeKind::Burn), record.mutable_t_burn());
  writeTributes(model.getTribute(TributeKind::Stifle), record.mutable_t_stifle());
  writeTributes(model.getTribute(TributeKind::Last), record.mutable_t_last());
  writeTributes(model.getTribute(TributeKind::Top3), record.mutable_t_top3());
}

template <class Record>
void readOwed(const Record& record, OfflineModel& model) {
  model.setTribute(TributeKind::Point, readTributes(record.t_point()));
  model.setTribute(TributeKind::Burn, readTributes(record.t_burn()));
  model.setTribute(TributeKind::Stifle, readTributes(record.t_stifle()));
  model.setTribute(TributeKind::Last, readTributes(record.t_last()));
  model.setTribute(TributeKind::Top3, readTributes(record.t_top3()));
}

// Both seats have to be at the table, so Unset is refused here, unlike in the lists of statuses. A
// count may be 0 to 999.
bool isPayable(const QVTRIBUTE& tribute) {
  return isSeat(tribute.seat_from) && isSeat(tribute.seat_to) && saved::isCount(tribute.count);
}

OfflineModel::Tributes allOwed(const OfflineTributeAll& record) {
  StoredTributes all;
  for (const StoredTributes* list :
       {&record.t_point(), &record.t_burn(), &record.t_stifle(), &record.t_last(), &record.t_top3()}) {
    // MergeFrom() appends to a repeated field, so the lists follow one another and none replaces
    // the one before.
    all.MergeFrom(*list);
  }
  return readTributes(all);
}

// One tribute out of range refuses the whole record. The record may be filled even when this
// returns false, so callers have to look at the result first. A record without tributes passes.
bool loadOwed(OfflineTributeAll& record) {
  return saved::load(TributeKey, record) && all_of(allOwed(record), isPayable);
}

}  // namespace

// The order matters: loadProp() clears the selection, which restore() then fills from the save,
// and initData() comes before restore() because seats missing from a stored list keep what they
// have.
void OfflineModel::loadData() {
  loadScore();
  loadProp();
  initData();

  OfflineModelData stored;
  if (!saved::load(saved::ModelKey, stored)) return;
  restore(stored);
  if (isSound()) return;
  engine::log::warning("OfflineModel::loadData >>> the saved game is damaged");
  // By now restore() has overwritten the fields with the damaged values, so the game is forgotten
  // a second time, and the selection it made goes as well.
  initData();
  resetSelectedProps();
}

// Takes the values over without judging their ranges; isSound() does that afterwards on the filled
// model.
void OfflineModel::restore(const OfflineModelData& stored) {
  // Fewer decks than seats means that there is no game to continue. Leaving here also keeps
  // deck_all(seat) below from reaching past the end of the list.
  finished_ = stored.deck_all_size() < SeatCount;
  if (finished_) return;

  playType_ = stored.play_type();
  for (int seat : AllSeats) {
    const auto& cards = stored.deck_all(seat).card_id();
    // The counts stored in cnt_same are not read back; the cards go in through setDeck().
    setDeck(seat, Cards(cards.begin(), cards.end()));
  }
  saved::read(stored.status_revolt(), hand_.status_revolt);
  saved::read(stored.status_declare(), hand_.status_declare);
  saved::read(stored.status_point(), hand_.status_point);
  saved::read(stored.point_num(), pointNum_);
  saved::read(stored.status_stifled(), hand_.status_stifled);
  saved::read(stored.status_burn(), hand_.status_burn);
  saved::read(stored.burn_flag(), hand_.burn_flag);
  saved::read(stored.status_natural(), hand_.status_natural);
  saved::read(stored.rank(), hand_.rank);

  hand_.is_tribute = stored.is_tribute() == 1;
  readOwed(stored, *this);
  setTribute(TributeKind::Back, readTributes(stored.t_back()));
  for (int id : stored.prop_used()) setPropSelected(id, true);
  // A card counter that a saved hand holds has been paid for: at its deal, or at the table since.
  memoryCard_ = isPropSelected(offlineprop::CardCounter);

  hand_.is_deck_switched = stored.is_deck_switched() == 1;
  // A missing field would read as 0, which is a real seat, the player's own. Only the presence
  // test can tell it from Unset.
  hand_.deck_switch_from = stored.has_deck_switch_from() ? stored.deck_switch_from() : Unset;
  hand_.is_deck_switch_asked = stored.is_deck_switch_asked() == 1;
  hand_.is_playing = stored.is_playing() == 1;
}

// Many of these values are used as seats or indexes later, so one value out of range rejects the
// whole save. Unset is allowed where a seat may have nothing yet, but not in the tributes or the
// point degrees.
bool OfflineModel::isSound() const {
  const auto isHand = [](const Cards& cards) { return saved::isCount(cards.size()) && all_of(cards, saved::isCard); };
  const auto arePayable = [](const Tributes& tributes) { return all_of(tributes, isPayable); };
  const bool inRange = all_of(hand_.decks, isHand) && all_of(tributes_, arePayable) &&
                       all_of(hand_.status_stifled, saved::isSeatOrUnset) &&
                       all_of(hand_.status_burn, saved::isSeatOrUnset) && all_of(hand_.rank, saved::isSeatOrUnset) &&
                       all_of(hand_.burn_flag, saved::isCountOrUnset) && all_of(pointNum_, saved::isCount) &&
                       saved::isSeatOrUnset(hand_.deck_switch_from);
  // Without the referee's half the series can still go on with a new deal.
  const std::string game = ReaderWriter::LoadStringFromXML(saved::GameKey);
  // A finished_ model means that restore() stopped early. The referee's half may be absent, but if
  // it is there it has to parse for the play type just restored, or the whole game is refused.
  return !finished_ && inRange && (game.empty() || OfflineGameState::parse(game, playType_));
}

// What it reads, saveData() copies.
std::string OfflineModel::getDataString() const {
  // An empty text is what saved::load() takes for nothing stored, so saving a finished game erases
  // it.
  if (finished_) return "";

  OfflineModelData stored;
  stored.set_play_type(playType_);
  for (int seat : AllSeats) {
    OfflineDeck* deck = stored.add_deck_all();
    saved::write(hand_.decks[seat], deck->mutable_card_id());
    saved::write(hand_.same_counts[seat], deck->mutable_cnt_same());
  }
  // Each list is written in seat order with one entry per seat, and saved::read() relies on that
  // to put entry i back at seat i.
  saved::write(hand_.status_revolt, stored.mutable_status_revolt());
  saved::write(hand_.status_declare, stored.mutable_status_declare());
  saved::write(hand_.status_point, stored.mutable_status_point());
  saved::write(pointNum_, stored.mutable_point_num());
  saved::write(hand_.status_stifled, stored.mutable_status_stifled());
  saved::write(hand_.status_burn, stored.mutable_status_burn());
  saved::write(hand_.burn_flag, stored.mutable_burn_flag());
  saved::write(hand_.status_natural, stored.mutable_status_natural());
  saved::write(hand_.rank, stored.mutable_rank());

  stored.set_is_tribute(hand_.is_tribute);
  writeOwed(*this, stored);
  writeTributes(tributes_[TributeKind::Back], stored.mutable_t_back());
  saved::write(propUsed_, stored.mutable_prop_used());

  stored.set_is_deck_switched(hand_.is_deck_switched);
  stored.set_deck_switch_from(hand_.deck_switch_from);
  stored.set_is_deck_switch_asked(hand_.is_deck_switch_asked);
  stored.set_is_playing(hand_.is_playing);
  return stored.SerializeAsString();
}

// Written off the caller's frame, from a copy of what the stored form holds: the props and the statistics, which are
// stored apart, stay behind.
void OfflineModel::saveData() const {
  // A new model starts as finished, so leaving out the copy of finished_ would store an empty text
  // and erase the game. memoryCard_ is not copied because restore() derives it from the selection.
  OfflineModel stored;
  stored.playType_ = playType_;
  stored.finished_ = finished_;
  stored.hand_ = hand_;
  stored.pointNum_ = pointNum_;
  stored.tributes_ = tributes_;
  stored.propUsed_ = propUsed_;
  // The copy moves into the lambda, which owns it until the text is made. Changes to this model
  // after the call do not reach that save.
  ReaderWriter::SaveMadeStringToXML(saved::ModelKey, [model = std::move(stored)] { return model.getDataString(); });
}

void OfflineModel::saveTribute() const {
  OfflineTributeAll record;
  record.set_play_type(playType_);
  writeOwed(*this, record);
  // With nothing owed the record is emptied, as in clearTribute(). A record holding only a play
  // type would pass loadOwed(), and getLastPlayType() would report a series that owes nothing.
  ReaderWriter::SaveStringToXML(TributeKey, allOwed(record).empty() ? "" : record.SerializeAsString());
}

// A missing or refused record leaves the model as it was. Otherwise the play type changes too,
// since the tributes belong to the series in which they arose.
void OfflineModel::loadTribute() {
  OfflineTributeAll record;
  if (!loadOwed(record)) return;
  hand_.is_tribute = true;
  playType_ = record.play_type();
  readOwed(record, *this);
}

void OfflineModel::clearTribute() { ReaderWriter::SaveStringToXML(TributeKey, ""); }

// The stored tributes can be carried over only into a hand that does not already have tributes,
// and only for the same play type.
bool OfflineModel::isContinueTribute() const {
  OfflineTributeAll record;
  return !hand_.is_tribute && loadOwed(record) && record.play_type() == playType_;
}

int OfflineModel::getLastPlayType() {
  OfflineTributeAll record;
  return loadOwed(record) ? record.play_type() : Unset;
}
