// The hand of a replay: its start, the deal, tokens, plays and passes.
#include <cinttypes>

#include "Engine/core/Log.h"
#include "controllers/replay/GameVideoLogic.h"
#include "controllers/replay/ReplaySeats.h"
#include "game/rules/actors/NetGamer.h"
#include "game/rules/cards/RuleCard.h"
#include "game/rules/values/PlayVO.h"
#include "records/Process.h"
#include "records/Turn.h"
#include "zudedIvizodez.pb.h"

using namespace replay;

namespace {

Cards cardsOf(const google::protobuf::RepeatedField<int32_t>& ids) { return {ids.begin(), ids.end()}; }

}  // namespace

void GameVideoLogic::OnNTFGameInit(const NTFGameInit&) {
  engine::log::info("OnNTFGameInit");
  RuleCard::update();
  gameModel().resetGameData();
  gameModel().setExpSwitch(true);
  // Set after the reset, so that the hand counts as started whatever the reset clears.
  gameModel().setStarted(true);
  dispatchEvent("EVT_GAME_START");
}

void GameVideoLogic::OnNTFDealCards(const NTFDealCards& message) {
  engine::log::info("GameVideoLogic::OnNTFDealCards");
  onDealCards(static_cast<uint64_t>(message.userid()), cardsOf(message.card_id()));
}

void GameVideoLogic::OnNTFReDealCards(const NTFReDealCards& message) {
  engine::log::info("GameVideoLogic::OnNTFReDealCards");
  onDealCards(static_cast<uint64_t>(message.userid()), cardsOf(message.card_id()));
}

// Undone, the hands are empty again.
void GameVideoLogic::onDealCards(uint64_t user, const Cards& dealt) {
  // Drops a lead token left from before the deal, which would otherwise make the next play of that
  // user open a round.
  tokenUser_ = 0;
  const Cards cards = rollingBack() ? Cards{} : dealt;
  // The viewed player's hand is kept in the game model, and those of the others in the replay
  // model under their userKey().
  if (!isViewed(static_cast<int64_t>(user)))
    return video().setCardsByUserId(userKey(static_cast<int64_t>(user)), cards);
  gameModel().setDeck(cards);
  // Undoing a deal makes no new gamer; the one already there is refreshed below with the empty
  // hand.
  if (!rollingBack()) {
    gamer_ = NetGamer::create(LocalSeat, true);
    gamer_->start();
  }
  refreshGamer();
}

void GameVideoLogic::OnNTFToken(const NTFToken& message) {
  std::vector<uint64_t> users;
  for (const int64_t user : message.user_id()) {
    users.push_back(static_cast<uint64_t>(user));
    // The sequence number is kept just when the viewed player is among the token's users.
    if (isViewed(user)) gameModel().setMyOptionTokenSeq(message.token_seq());
  }
  engine::log::info("GameVideoLogic::OnNTFToken >>> type=%d", message.token_type());
  onToken(users, message.token_type(), message.time());
}

void GameVideoLogic::OnNTFFirstPlay(const NTFFirstPlay& message) {
  engine::log::info("GameVideoLogic::OnNTFFirstPlay");
  engine::log::info("GameVideoLogic::onFirstPlay >>> u=%" PRId64 ", cardid=%d, count=%d", message.userid(),
                    message.cardid(), message.cnt());
  // The pair is a card id and a count, as set below; Unset and -1 stand for no card.
  gameModel().setMyCardFirstPlay({Unset, -1});
  gameModel().setFstPlayUser(static_cast<uint64_t>(message.userid()));
  gameModel().setCardFirstPlay({message.cardid(), message.cnt()});
  dispatchEvent("NTF_FIRST_PLAY");
}

void GameVideoLogic::OnNTFAbortion(const NTFAbortion&) {
  engine::log::info("GameVideoLogic::OnNTFAbortion");
  gameModel().resetGameData();
  gameModel().setStarted(true);
  // Without users, onProcess() announces the burn phase with an Unset seat and no seconds left.
  onProcess(Unset, Phase::Burn, {}, 0);
  dispatchEvent("SHOW_ABANDON");
}

void GameVideoLogic::OnNTFPlayCards(const NTFPlayCards& message) {
  engine::log::info("GameVideoLogic::OnNTFPlayCards >>> u=%" PRId64 ", len=%d", message.user_id(),
                    message.card_id_size());
  dispatchEvent("SHOW_CLOCK_STOP");
  // The viewed player's token is cleared whoever plays, while the stored choice and the automatic
  // play are dropped just for a play of his own.
  onMyTokenClear();
  if (isViewed(message.user_id())) {
    gameModel().clearMyOption();
    dispatchEvent("NET_AUTO_PLAY_CANCEL");
  }
  // Here 1 means a double kill, unlike the settlement's flags, where 0 means yes.
  onPlay(userKey(message.user_id()), cardsOf(message.card_id()), message.gokipattern_idx(), message.tworkill1r() == 1);
}

void GameVideoLogic::onPlay(uint64_t user, const Cards& cards, int doorCount, bool doubleKill) {
  const auto id = static_cast<int64_t>(user);
  const int seat = seatOf(id);
  // A count of 0 leaves the number from an earlier play in place.
  if (doorCount > 0) gameModel().setWantDoorSet(doorCount);
  // onToken() stores the user of a lead token, so this branch is for the play that opens a round.
  // The last test is the same as for the lead token: with getBurn() at seat 2 and getMaxID() at
  // seat 4, a lead by seat 2 keeps the round's cards and one by seat 4 clears them. Both ids go
  // through userKey() so that they compare in the same form.
  if (user == userKey(static_cast<int64_t>(tokenUser_)) && tokenUser_ != 0 && seat != Unset &&
      (seat != gameModel().getBurn() || seat == gameModel().getMaxID())) {
    dispatchEvent("SHOW_ROUND_CLEAR", seat);
    const int leader = gameModel().getMaxID();
    if (seat != leader && leader != Unset && gameModel().isRanked(leader) && hidesMarks()) dispatchEvent("CLEAR_MAX");
    gameModel().clearRoundMax();
  }
  // One play uses up the lead, so a later play of the same user does not clear the round again.
  tokenUser_ = 0;
  onTokenResponse(seat);
  // onDealCards() creates the gamer for the viewed player's hand. Without it the play changes no
  // hand and shows nothing.
  if (!gamer_) return;
  if (isViewed(id)) {
    removeMyGameCards(cards);
    refreshGamer();
  } else {
    removeGameCards(user, cards);
  }
  gameModel().setPlayed(seat, cards);
  if (isViewed(id)) {
    // If the viewed player's stored choice is this same play, its cards are on the table already
    // and are not shown twice. The choice is compared before it is reset, so it counts for one
    // play.
    const bool shown = gameModel().isSamePlayOption({PlayOption::Play, cards, false});
    gameModel().setMyPlayOption({});
    if (shown) return;
  }
  PlayVO* play = PlayVO::create(seat, cards);
  play->setDoubleKill(doubleKill);
  play->setWantDoor(gameModel().isWantDoor(seat) && gameModel().getGokiMode(), gameModel().getWantDoorSet());
  dispatchEvent("SHOW_CARD_PLAYED", play);
  if (!rollingBack()) return;
  const int last = video().getLastPlaySeatId();
  engine::log::info("getLastPlaySeatId() >>> %d", last);
  // Undoing shows the undone play and takes away the one shown before it. If seat 1 played and
  // then seat 2, seat 2's play is undone and remembered first; undoing seat 1's play then clears
  // seat 2.
  if (last != Unset && last != seat) dispatchEvent("SHOW_ROUND_CLEAR", last);
  video().setLastPlaySeatId(seat);
}

void GameVideoLogic::OnNTFPassCards(const NTFPassCards& message) {
  engine::log::info("GameVideoLogic::OnNTFPassCards >>> %" PRId64, message.user_id());
  onDeclined(message.user_id(), PlayOption::Pass, "SHOW_CARD_PASSED");
}

void GameVideoLogic::OnNTFCoverCards(const NTFCoverCards& message) {
  engine::log::info("GameVideoLogic::NTFCoverCards >>> %" PRId64, message.user_id());
  onDeclined(message.user_id(), PlayOption::Cover, "SHOW_CARD_COVERED");
}

// A pass or a cover.
void GameVideoLogic::onDeclined(int64_t user, int option, const char* event) {
  if (isViewed(user)) {
    // Unlike a play or a give, a pass or cover leaves the viewed player's token alone when another
    // player declines.
    onMyTokenClear();
    gameModel().clearMyOption();
    dispatchEvent("NET_AUTO_PLAY_CANCEL");
    dispatchEvent("CLEAR_MY_TOKEN");
  }
  dispatchEvent("SHOW_CLOCK_STOP");
  passEpilogue(static_cast<uint64_t>(user), option, event);
}

void GameVideoLogic::OnNTFGiveCards(const NTFGiveCards& message) {
  engine::log::info("GameVideoLogic::OnNTFGiveCards >>> %" PRId64, message.user_id());
  dispatchEvent("SHOW_CLOCK_STOP");
  // Done for a give by any player, so the viewed player's open choices go even when someone else
  // gives.
  onMyTokenClear();
  if (isViewed(message.user_id())) {
    gameModel().clearMyOption();
    dispatchEvent("NET_AUTO_PLAY_CANCEL");
    dispatchEvent("CLEAR_MY_TOKEN");
  }
  passEpilogue(static_cast<uint64_t>(message.user_id()), PlayOption::Give, "SHOW_CARD_GIVED");
}
