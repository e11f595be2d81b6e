/*
 * Converts the referee's half of a save to protobuf bytes and back. The play type picks one of
 * three message types, and one set of visit functions names the fields for both directions: a
 * Writer copies from the game to the message, a Reader from the message to the game. Loading fills
 * a freshly initialised game and then checks its step, seats, counts and cards; one failed check
 * discards the whole result. The play type is not among the visited fields, so the caller must
 * pass the same one in both directions.
 */
#include "models/offline/OfflineGameState.h"

#include "goujiOfflineProtocol.pb.h"
#include "models/offline/SavedForm.h"
#include "records/PlayType.h"

using std::ranges::all_of;

namespace {

template <class Message>
using Messages = google::protobuf::RepeatedPtrField<Message>;

// Each stored field is named once, in the `visit` functions below; a Writer and a Reader carry it in either direction.
#define FIELD(name, member) io.value(member, stored.name(), [&](auto value) { stored.set_##name(value); })
// Both macros rely on parameters called io and stored. The field is taken as mutable even when
// reading, so the message cannot be const.
#define NESTED(name, member) io.nested(member, *stored.mutable_##name())

// Pattern is deduced as const when saving and as mutable when loading, so one body serves both
// directions.
template <class Io, class Pattern>
void visitPattern(Io io, Pattern& pattern, OfflineCardPattern& stored) {
  FIELD(cnt_total, pattern.cnt_total);
  FIELD(cnt_r_joker, pattern.cnt_r_joker);
  FIELD(cnt_b_joker, pattern.cnt_b_joker);
  FIELD(cnt_value2, pattern.cnt_value2);
  FIELD(cnt_other, pattern.cnt_other);
  FIELD(value_other, pattern.value_other);
  FIELD(is_value_same, pattern.is_value_same);
}

template <class Io, class Game>
void visitCommon(Io io, Game& game, OfflineGameCommon& stored) {
  FIELD(process, game.process);
  FIELD(is_end, game.is_end);
  NESTED(user_id, game.series.user_id);
  NESTED(nick_name, game.series.nick_name);
  FIELD(cnt_game, game.series.cnt_game);
  FIELD(last_id, game.series.last_id);

  FIELD(current_id, game.current_id);
  FIELD(first_id, game.first_id);
  FIELD(played_id, game.played_id);
  FIELD(is_oppo_passed, game.is_oppo_passed);
  FIELD(is_goki_mode, game.is_goki_mode);
  FIELD(is_goki_pattern, game.is_goki_pattern);
  visitPattern(io, game.round_max, *stored.mutable_round_max());
  NESTED(option, game.option);
  NESTED(option_enable, game.option_enable);
  NESTED(record_option, game.record_option);
  NESTED(is_operable, game.is_operable);

  NESTED(rank_out, game.rank_out);
  NESTED(rank_last, game.rank_last);
  FIELD(cnt_out, game.cnt_out);
  FIELD(cnt_last, game.cnt_last);

  FIELD(first_burned_in_round, game.first_burned_in_round);
  NESTED(is_burnable, game.is_burnable);
  NESTED(burn_selected_id, game.burn_selected_id);
  NESTED(burn_selected, game.burn_selected);
  NESTED(is_burn_wanted, game.is_burn_wanted);
  FIELD(cnt_burn_opted, game.cnt_burn_opted);
  FIELD(burn_id, game.burn_id);
  FIELD(be_burned_id, game.be_burned_id);
  FIELD(burn_flag, game.burn_flag);
  NESTED(is_burn_failed, game.is_burn_failed);

  NESTED(record_t_point, game.record_tribute[TributeKind::Point]);
  NESTED(record_t_burn, game.record_tribute[TributeKind::Burn]);
  NESTED(record_t_stifle, game.record_tribute[TributeKind::Stifle]);
  NESTED(record_t_last, game.record_tribute[TributeKind::Last]);
  NESTED(record_t_top3, game.record_tribute[TributeKind::Top3]);
  NESTED(record_t_back, game.record_tribute[TributeKind::Back]);
}

template <class Io, class Game>
void visit(Io io, Game& game, OfflineGameKDF4& stored) {
  visitCommon(io, game, *stored.mutable_game());
  NESTED(record_buy, game.record_buy);
  // has_door lies one level down, in the common message, so NESTED cannot reach it. It is visited
  // here and for the double-kill variant but not for six decks, where parse works it out.
  io.nested(game.has_door, *stored.mutable_game()->mutable_has_door());
}

template <class Io, class Game>
void visit(Io io, Game& game, OfflineGameLFPGJ& stored) {
  visitCommon(io, game, *stored.mutable_game());
  NESTED(record_buy, game.record_buy);
  NESTED(is_natural_point, game.is_natural_point);
}

template <class Io, class Game>
void visit(Io io, Game& game, OfflineGameDWESY& stored) {
  visitCommon(io, game, *stored.mutable_game());
  io.nested(game.has_door, *stored.mutable_game()->mutable_has_door());
  NESTED(record_buy_3, game.record_buy_3);
  NESTED(record_buy_4, game.record_buy_4);
  NESTED(is_buy_value4, game.is_buy_value4);
  NESTED(is_natural_point, game.is_natural_point);
  NESTED(has_open_pattern, game.has_open_pattern);
  FIELD(revolt_id, game.revolt_id);
  FIELD(want_door_id, game.want_door_id);
  FIELD(count_want_door_set, game.count_want_door_set);
  FIELD(want_door_goki_in_round, game.want_door_goki_in_round);
  FIELD(has_double_kill, game.has_double_kill);
  FIELD(double_kill_id, game.double_kill_id);
}

#undef FIELD
#undef NESTED

struct Writer {
  void value(int member, int, auto set) const { set(member); }
  void nested(const auto& list, auto& field) const { saved::write(list, &field); }

  void nested(const PerSeat<QVOFFLINEOPTION>& options, Messages<OfflineOption>& field) const {
    for (const QVOFFLINEOPTION& option : options) {
      OfflineOption* stored = field.Add();
      stored->set_option_type(option.option_type);
      saved::write(option.card_id, stored->mutable_card_id());
    }
  }

  void nested(const OfflineGameState::Record& lines, Messages<OfflineRecord>& field) const {
    for (const QVTRIBUTELIST& line : lines) {
      OfflineRecord* stored = field.Add();
      stored->set_ntype(line.kind);
      for (const QVTRIBUTECONTENT& item : line.items) {
        OfflineRecordcontent* content = stored->add_vattaches();
        content->set_s_content(item.text);
        content->set_n_cardid(item.card);
      }
    }
  }
};

struct Reader {
  void value(int& member, int stored, auto) const { member = stored; }
  // A stored 1 is true and any other number false.
  void value(bool& member, int stored, auto) const { member = stored == 1; }

  template <class T, class Field>
  void nested(PerSeat<T>& list, Field& field) const {
    saved::read(field, list);
  }
  void nested(std::vector<int>& list, auto& field) const { list.assign(field.begin(), field.end()); }

  void nested(PerSeat<QVOFFLINEOPTION>& options, Messages<OfflineOption>& field) const {
    // Surplus entries are ignored, and seats beyond a short list keep their initial empty play.
    for (int seat = 0; seat < std::min(field.size(), SeatCount); ++seat) {
      options[seat].option_type = field[seat].option_type();
      // Cards belong to a play alone: for a pass or a give, the stored ids are left unread.
      if (options[seat].option_type == PlayOption::Play) nested(options[seat].card_id, field[seat].card_id());
    }
  }

  void nested(OfflineGameState::Record& lines, Messages<OfflineRecord>& field) const {
    for (const OfflineRecord& stored : field) {
      // Lines are appended, so the record has to be empty beforehand, as it is in the fresh game
      // that parse fills.
      QVTRIBUTELIST& line = lines.emplace_back(QVTRIBUTELIST{.kind = stored.ntype()});
      for (const auto& content : stored.vattaches()) line.items.push_back({content.n_cardid(), content.s_content()});
    }
  }
};

// Calls back with an empty record of the variant.
auto withRecord(int playType, auto use) {
  // The callback is instantiated for all three message types and must return the same type for
  // each. A play type other than the two named ones is handled as OfflineGameKDF4.
  switch (playType) {
    case OfflinePlayType::DoubleKill: return use(OfflineGameDWESY());
    case OfflinePlayType::SixDecks: return use(OfflineGameLFPGJ());
    default: return use(OfflineGameKDF4());
  }
}

// Tells whether a save of this variant may stand at the step. The named cases take precedence over
// the range at the end: AutoRevolt is refused for all variants, Buy is refused for double kill,
// and the two value purchases and WantDoor are accepted there alone.
bool isStepOf(int playType, int process) {
  const bool doubleKill = playType == OfflinePlayType::DoubleKill;
  switch (process) {
    case Phase::AutoRevolt: return false;
    case Phase::Buy: return !doubleKill;
    case Phase::BuyValue3:
    case Phase::BuyValue4:
    case Phase::WantDoor: return doubleKill;
    default: return process >= Phase::Deal && process <= OfflinePhase::Abandoned;
  }
}

// A cleared pattern passes as it is. Otherwise all counts must be valid, and value_other matters
// only when there are other cards: two jokers alone pass whatever it holds, while a cnt_other of 1
// requires a value from Three to Ace.
bool isPattern(const QVCARDPATTERN& pattern) {
  const std::array counts{pattern.cnt_total, pattern.cnt_r_joker, pattern.cnt_b_joker, pattern.cnt_value2,
                          pattern.cnt_other};
  const bool isPlainValue = pattern.value_other >= CardValue::Three && pattern.value_other <= CardValue::Ace;
  return pattern == RuleCardPattern::getPatternClear() ||
         (all_of(counts, saved::isCount) && (pattern.cnt_other == 0 || isPlainValue));
}

// Single seats may be Unset, since a role may have no holder yet. The two burn lists name seats
// that were asked or have answered, so Unset is refused there, and so is a user id of 0 at any
// seat.
bool hasSeatsInRange(const OfflineGameState& game) {
  const std::array seats{game.current_id,   game.first_id,      game.played_id,      game.first_burned_in_round,
                         game.burn_id,      game.be_burned_id,  game.series.last_id, game.revolt_id,
                         game.want_door_id, game.double_kill_id};
  return all_of(seats, saved::isSeatOrUnset) && all_of(game.rank_out, saved::isSeatOrUnset) &&
         all_of(game.rank_last, saved::isSeatOrUnset) && all_of(game.burn_selected_id, isSeat) &&
         all_of(game.burn_selected, isSeat) && std::ranges::count(game.series.user_id, 0) == 0;
}

bool hasCountsInRange(const OfflineGameState& game) {
  const std::array counts{game.series.cnt_game, game.cnt_burn_opted, game.count_want_door_set,
                          game.want_door_goki_in_round};
  const auto isOption = [](int option) { return option >= Option::MayAct && option <= Option::Burning; };
  // cnt_out and cnt_last are held to the range of a seat number, so they can index the per-seat
  // ranking lists. burn_flag may still have its initial Unset.
  return all_of(counts, saved::isCount) && saved::isCountOrUnset(game.burn_flag) && isSeat(game.cnt_out) &&
         isSeat(game.cnt_last) && all_of(game.option, isOption);
}

bool hasCardsInRange(const OfflineGameState& game) {
  const auto isItem = [](const QVTRIBUTECONTENT& item) { return item.card == item.NoCard || saved::isCard(item.card); };
  const auto isLine = [&](const QVTRIBUTELIST& line) { return all_of(line.items, isItem); };
  const auto isRecord = [&](const OfflineGameState::Record& lines) { return all_of(lines, isLine); };
  const auto isPlay = [](const QVOFFLINEOPTION& shown) { return all_of(shown.card_id, saved::isCard); };
  // Records that the variant does not store are still empty here, and all_of accepts an empty
  // list.
  return isPattern(game.round_max) && all_of(game.record_option, isPlay) && all_of(game.record_tribute, isRecord) &&
         isRecord(game.record_buy) && isRecord(game.record_buy_3) && isRecord(game.record_buy_4);
}

// Checks that the step fits the rest of the state. In Play, isSeat comes before the lookup because
// an Unset current_id passes the range check and would be a bad index. Outside Play and
// BurnChoice, is_end must hold exactly at Result: Result without it is refused, and so is
// Abandoned with it.
bool canGoOn(const OfflineGameState& game) {
  switch (game.process) {
    case Phase::Play: return !game.is_end && isSeat(game.current_id) && game.is_operable[game.current_id];
    case OfflinePhase::BurnChoice: return !game.is_end && isSeat(game.played_id);
    default: return game.is_end == (game.process == OfflinePhase::Result);
  }
}

}  // namespace

std::string OfflineGameState::serialize(int playType, int step) const {
  return withRecord(playType, [&](auto stored) {
    visit(Writer(), *this, stored);
    // Comes after visit, which has already written the game's own process into the same field.
    stored.mutable_game()->set_process(step);
    return stored.SerializeAsString();
  });
}

std::optional<OfflineGameState> OfflineGameState::parse(const std::string& bytes, int playType) {
  OfflineGameState game;
  const bool parsed = withRecord(playType, [&](auto stored) {
    // The partial parse accepts a message with missing required fields; they read as defaults and
    // are judged by the checks below.
    if (!stored.ParsePartialFromString(bytes)) return false;
    visit(Reader(), game, stored);
    return true;
  });
  const bool sound = parsed && isStepOf(playType, game.process) && hasSeatsInRange(game) && hasCountsInRange(game) &&
                     hasCardsInRange(game) && canGoOn(game);
  if (!sound) return std::nullopt;

  // The six-deck record has no doors. Nobody wants a door back there, so they follow from who is still in the hand.
  if (playType == OfflinePlayType::SixDecks) {
    // A seat has its door while the seat opposite is still operable.
    for (int seat : AllSeats) game.has_door[seat] = game.is_operable[oppositeOf(seat)];
  }
  return game;
}
