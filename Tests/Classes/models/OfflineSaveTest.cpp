/*
 * Checks that an offline hand survives being stored and that a damaged one is refused as a whole.
 * The first tests pass an OfflineGameState through serialize and parse without the store; the
 * later ones save with one OfflineModel and load with another, so that only the store connects the
 * two. handInPlay supplies a valid game, which the damage tests then spoil in one place at a time.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Engine/core/Store.h"
#include "game/rules/values/ResultVO.h"
#include "models/offline/OfflineGameState.h"
#include "models/offline/OfflineModel.h"
#include "models/offline/SavedForm.h"
#include "records/Offline.h"
#include "records/PlayType.h"
#include "util/ReaderWriter.h"

using util::ReaderWriter;

namespace {

// A double-kill hand in play, with a burn running, and a field of every kind set.
OfflineGameState handInPlay() {
  // The fields have to agree with each other, because parse refuses a game that contradicts
  // itself. Seat 3 is out, with the first place in rank_out and cnt_out at 1, so the turn must
  // belong to another seat, here 4.
  OfflineGameState game;
  game.series = {.user_id = {99, 1, 2, 3, 4, 5}, .nick_name = {"我", "a", "b", "c", "d", "e"}, .cnt_game = 2};
  game.process = Phase::Play;
  game.current_id = 4;
  game.played_id = 2;
  game.is_operable[3] = false;
  game.has_door[0] = false;
  game.option[4] = Option::Burning;
  game.burn_id = 4;
  game.be_burned_id = 2;
  game.burn_flag = 1;
  game.rank_out[3] = 0;
  game.cnt_out = 1;
  game.round_max = RuleCardPattern::getPatternOrignal({RuleCard::createCardID(CardType::Hearts, CardValue::Nine),
                                                       RuleCard::createCardID(CardType::Spades, CardValue::Nine)});
  game.record_option[2] = {PlayOption::Play, {RuleCard::createCardID(CardType::Hearts, CardValue::Nine)}};
  // One card is stored as it is and one through transToTribute, so both forms of a card id are
  // read back.
  game.record_buy_3 = {{QVTRIBUTELIST::Other,
                        {{RuleCard::createCardID(CardType::Clubs, CardValue::Three), "送"},
                         {RuleCard::transToTribute(RuleCard::createCardID(CardType::SmallJoker, CardValue::SmallJoker)),
                          "送"}}}};
  game.want_door_id = 5;
  game.count_want_door_set = 2;
  return game;
}

// Each from an empty store: a hand, statistics or props that another left would be read back as the player's.
class OfflineSave : public testing::Test {
 protected:
  // Closing before and after each test keeps a hand from leaking in either direction, even when an
  // earlier test has failed.
  OfflineSave() { engine::store().close(); }
  ~OfflineSave() override { engine::store().close(); }
};

}  // namespace

TEST_F(OfflineSave, ReadsBackWhatWasWritten) {
  const OfflineGameState game = handInPlay();
  // parse gives an optional, so an empty result would compare unequal to the game and fail as
  // well.
  EXPECT_EQ(
      OfflineGameState::parse(game.serialize(OfflinePlayType::DoubleKill, Phase::Play), OfflinePlayType::DoubleKill),
      game);
  // A game is stored with the step that it resumes after.
  EXPECT_EQ(OfflineGameState::parse(game.serialize(OfflinePlayType::DoubleKill, OfflinePhase::BurnChoice),
                                    OfflinePlayType::DoubleKill)
                ->process,
            OfflinePhase::BurnChoice);
  EXPECT_EQ(OfflineGameState().current_id, Unset);
}

// The six-deck record has no doors: they follow from who is still in the hand.
TEST_F(OfflineSave, OfSixDecksDerivesTheDoorsFromTheOppositeSeats) {
  // These fields are put to neutral values first, since a record of six decks must not depend on
  // the doors that handInPlay sets for double kill.
  OfflineGameState game = handInPlay();
  game.want_door_id = Unset;
  game.count_want_door_set = 0;
  game.has_door = everySeat(true);
  const auto read =
      OfflineGameState::parse(game.serialize(OfflinePlayType::SixDecks, Phase::Play), OfflinePlayType::SixDecks);
  ASSERT_TRUE(read);
  // Seat 3 is out and sits opposite seat 0, as 0 + 3 = 3, so seat 0 alone loses its door. The game
  // was written with every door present, which shows that the result is derived and not copied.
  const PerSeat<bool> doors{false, true, true, true, true, true};
  EXPECT_EQ(read->has_door, doors);
}

// Each case spoils one thing in an otherwise valid game, so a refusal can only come from that
// thing. The play type defaults to double kill; the last case needs four decks, because its step
// is valid in double kill.
TEST_F(OfflineSave, ThatCannotBeResumedIsNone) {
  const struct {
    const char* what;
    std::function<void(OfflineGameState&)> damage;
    int playType = OfflinePlayType::DoubleKill;
  } cases[] = {
      {"a seat past the table", [](OfflineGameState& game) { game.current_id = SeatCount; }},
      {"a negative seat", [](OfflineGameState& game) { game.burn_id = -2; }},
      {"a burner past the table",
       [](OfflineGameState& game) {
         // The first burner is a valid seat and the second is not, so a check of the first element
         // alone would miss it.
         game.burn_selected_id = {1, 7};
       }},
      {"a place past the last", [](OfflineGameState& game) { game.rank_last[1] = SeatCount; }},
      {"a computer with user id 0", [](OfflineGameState& game) { game.series.user_id[5] = 0; }},
      {"a turn of a seat that is out", [](OfflineGameState& game) { game.current_id = 3; }},
      {"an option that is none", [](OfflineGameState& game) { game.option[1] = 99; }},
      {"a card that is none", [](OfflineGameState& game) { game.record_option[2].card_id = {9999}; }},
      {"a joker's type with a plain value",
       [](OfflineGameState& game) {
         // Type and value are each valid alone; only the pair is impossible. The next case is the
         // same mistake the other way round.
         game.record_option[2].card_id = {RuleCard::createCardID(CardType::BigJoker, CardValue::Three)};
       }},
      {"a suit with a joker's value",
       [](OfflineGameState& game) {
         game.record_option[2].card_id = {RuleCard::createCardID(CardType::Hearts, CardValue::SmallJoker)};
       }},
      {"an end before the result", [](OfflineGameState& game) { game.is_end = true; }},
      {"a step of the other variants", [](OfflineGameState& game) { game.process = Phase::Buy; }},
      {"a step that no variant has", [](OfflineGameState& game) { game.process = 40; }},
      {"a step of double kill", [](OfflineGameState& game) { game.process = Phase::WantDoor; },
       OfflinePlayType::FourDecks},
  };
  for (const auto& [what, damage, playType] : cases) {
    OfflineGameState game = handInPlay();
    damage(game);
    // The step is passed from the game itself, because serialize stores its argument; a fixed step
    // would hide the damage done to process.
    EXPECT_FALSE(OfflineGameState::parse(game.serialize(playType, game.process), playType)) << what;
  }
  // Bytes that are no record at all, and no bytes, must also give an empty result rather than a
  // default game.
  EXPECT_FALSE(OfflineGameState::parse("\x08\xff\xff garbage", OfflinePlayType::FourDecks));
  EXPECT_FALSE(OfflineGameState::parse("", OfflinePlayType::FourDecks));
}

// A damaged saved game means that there is none to continue; the player's statistics and props stay.
TEST_F(OfflineSave, DamagedLeavesStatisticsAndProps) {
  OfflineModel before;
  before.loadData();
  before.addProp(offlineprop::DeckSwitch, 3);
  before.addScores(TeamResult::Won, 40);
  PerSeat<Cards> hands;
  // Each seat gets a card of a different value, from Five for seat 0 up to five higher for seat 5,
  // so a hand returned for the wrong seat is noticed.
  for (int seat : AllSeats) hands[seat] = {RuleCard::createCardID(CardType::Spades, CardValue::Five + seat)};
  before.setPlayType(OfflinePlayType::DoubleKill);
  before.setDeck(hands);
  before.setFinished(false);
  before.saveData();
  // Replaces only the game record, after saveData has written everything else, so the hands, score
  // and props in the store stay those of the first model.
  ReaderWriter::SaveStringToXML(saved::GameKey, handInPlay().serialize(OfflinePlayType::DoubleKill, Phase::Play));

  // A control: with an intact game under the same key the hand can be continued. Without it, the
  // checks below could pass because nothing was ever loaded.
  OfflineModel sound;
  sound.loadData();
  EXPECT_FALSE(sound.isFinished());
  EXPECT_EQ(sound.getDeck(5), hands[5]);

  OfflineGameState damaged = handInPlay();
  // The table has seats 0 to 5, so 8 makes parse refuse the game.
  damaged.played_id = 8;
  ReaderWriter::SaveStringToXML(saved::GameKey, damaged.serialize(OfflinePlayType::DoubleKill, Phase::Play));
  OfflineModel after;
  after.loadData();
  // Refusing the game also drops the hands that were stored intact, since the hand counts as
  // finished.
  EXPECT_TRUE(after.isFinished());
  EXPECT_TRUE(after.getDeck(5).empty());
  // The comparison is with the first model and not with 40 or 3, as the totals may include more
  // than what was added here.
  EXPECT_EQ(after.getScore(), before.getScore());
  EXPECT_EQ(after.getProp(offlineprop::DeckSwitch).count, before.getProp(offlineprop::DeckSwitch).count);
}

// Everything that the stored hand holds comes back: cards, statuses, tributes owed and given back, props in use.
TEST_F(OfflineSave, AHandReadsBackAsItWasStored) {
  OfflineModel before;
  before.loadData();
  PerSeat<Cards> hands;
  for (int seat : AllSeats) hands[seat] = {RuleCard::createCardID(CardType::Hearts, CardValue::Four + seat)};
  before.setPlayType(OfflinePlayType::SixDecks);
  before.setDeck(hands);
  before.setFinished(false);
  // Each setter fills a different part of the stored hand; a part that is not written or not read
  // makes the two strings differ.
  before.setPointDegree(2, 1);
  before.setBurn(1, 4, 0);
  before.setRank(3, 0);
  before.setIsTribute(true);
  before.setTribute(TributeKind::Burn, {{.seat_from = 4, .seat_to = 1, .count = 1}});
  before.setTribute(TributeKind::Back, {{.seat_from = 1, .seat_to = 4, .count = 1}});
  before.setPropSelected(offlineprop::CardCounter, true);
  before.saveData();

  OfflineModel after;
  after.loadData();
  // One string covers the whole hand, so a field added to it later is compared without changing
  // this test.
  EXPECT_EQ(after.getDataString(), before.getDataString());
  // Two empty strings would be equal too, so this rules out that nothing was stored.
  EXPECT_FALSE(after.getDataString().empty());
}
