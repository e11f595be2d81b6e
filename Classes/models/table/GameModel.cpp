/*
 * Keeps the state of the hand being played: the cards, the countdown of the turn, the burns and
 * stifles of each seat, the tribute to give back and the teams' results. What belongs to one hand
 * lives in hand_, which resetGameData replaces as a whole; the round numbers, the anti-cheat modes
 * and the screen security stand outside it. setStarted takes the security level from the current
 * room, and setPlayed then acts on it. setGameSchedule must come before setCurRoundResult, which
 * stamps the result with the current round.
 */
#include "models/table/GameModel.h"

#include <algorithm>

#include "Engine/core/Log.h"
#include "Engine/core/Random.h"
#include "Engine/core/Scheduler.h"
#include "app/Application.h"
#include "game/rules/cards/RuleCard.h"
#include "game/rules/cards/RuleCardPattern.h"
#include "game/rules/cards/RuleCardsPower.h"
#include "models/Lookup.h"
#include "models/table/GameVideoModel.h"
#include "models/table/RoomModel.h"
#include "models/user/UserModel.h"
#include "records/RoomType.h"
#include "records/Turn.h"

namespace {

constexpr float TickSeconds = 1;
// The server's type of the turn that opens a round.
constexpr int LeadToken = 5;

constexpr int ColorsPerGroup = 4;
// The index of the last row of GroupColors. A row added there needs this raised too, or
// getRandomColor treats its group as out of range.
constexpr int LastColorGroup = 6;
constexpr uint32_t GroupColors[][ColorsPerGroup] = {
    {0x5987D2, 0x00F6FF, 0xA630B2, 0x9E9DFC}, {0xFF9846, 0xA95F9A, 0x5E5AB1, 0x2B9F9B},
    {0xA2B444, 0x9B00FF, 0xCBFF7A, 0x68D6C5}, {0xBD5EFF, 0x00FFA8, 0xFFD03A, 0x1CBE61},
    {0xB1D238, 0xF4EE4E, 0xE1E692, 0x9BD79A}, {0xFFDE99, 0xEEEDBE, 0xF4DED8, 0xDEE5E1},
    {0x5987D2, 0x5987D2, 0x5987D2, 0x5987D2},
};

// A total of 1 or more replaces the count; otherwise one is added. From a count of 2, a total of 5
// gives 5 and a total of 0 gives 3.
void countBurn(int& count, int total) { count = total >= 1 ? total : count + 1; }

}  // namespace

void GameModel::reset() {
  resetGameData();
  resetStatusData();
  offline_ = false;
  setGameSchedule(Unset, Unset);
  screenSecurity_ = SecureWholeHand;
}

void GameModel::resetGameData() {
  // Both countdowns must stop before the hand is replaced, or their ticks would go on into the
  // next one.
  engine::scheduler().unscheduleAll(this);
  hand_ = {};
  clearRoundMax();
}

// Stopping only lowers the flag. Starting also reads the room's security level, so the room's info
// has to be current by then.
void GameModel::setStarted(bool started) {
  hand_.started = started;
  if (!started) return;
  changeTable_ = false;
  screenSecurity_ = app->roomModel->getCurrentRoomInfo().hacklevel;
  // The level SecureDuringGoki sends nothing here; it waits for the cards seen by setPlayed.
  if (screenSecurity_ == SecureWholeHand) dispatchEvent("EVT_SCREENSECURE_ENABLE");
}

Cards GameModel::sorted(Cards cards) {
  std::ranges::sort(cards, app->gameVideoModel->isVideoGame() ? RuleCard::compareDefault : RuleCard::compare);
  return cards;
}

ValueCounts GameModel::getSameCount() const { return RuleCardsPower::getCardCount(hand_.deck); }

void GameModel::addCards(const Cards& cards) {
  for (int card : cards) {
    hand_.deck.push_back(card);
    engine::log::info("GameModel::addCards nValue : %d", RuleCard::getCardValue(card));
  }
  setDeck(hand_.deck);
}

// A card that the hand holds marked (as a tribute, say) is told by its face alone.
void GameModel::removeCards(const Cards& cards) {
  for (int card : cards) {
    // The very same card is preferred; only when the hand lacks it is a marked one sought by face.
    if (eraseLast(hand_.deck, card)) continue;
    const int face = RuleCard::transToCommmons({card}).front();
    const auto marked = std::find_if(hand_.deck.rbegin(), hand_.deck.rend(),
                                     [face](int held) { return RuleCard::transToCommmons({held}).front() == face; });
    // base() of a reverse iterator points one past its element. For a match at index 3,
    // marked.base() is index 4, and stepping on once first gives 3. A card without any match is
    // skipped.
    if (marked != hand_.deck.rend()) hand_.deck.erase(std::next(marked).base());
  }
}

Cards GameModel::getOtherDeck(uint64_t userId) const { return valueOr(hand_.otherDecks, userId); }

void GameModel::addOtherDeck(uint64_t userId, const Cards& cards) {
  // Only a user's first deck is stored and announced; addCardIds and delCardIds change it
  // afterwards.
  if (hand_.otherDecks.try_emplace(userId, cards).second) dispatchEvent("NTF_OTHER_DECK", userId);
}

void GameModel::addCardIds(uint64_t userId, const Cards& cards) {
  // Without this check, [] would create a deck for a user who has shown none.
  if (!hand_.otherDecks.contains(userId)) return;
  Cards& deck = hand_.otherDecks[userId];
  deck.insert(deck.end(), cards.begin(), cards.end());
  deck = sorted(deck);
  dispatchEvent("NTF_OTHER_DECK", userId);
}

void GameModel::delCardIds(uint64_t userId, const Cards& cards) {
  if (!hand_.otherDecks.contains(userId)) return;
  for (int card : cards) eraseFirst(hand_.otherDecks[userId], card);
  dispatchEvent("NTF_OTHER_DECK", userId);
}

void GameModel::setToken(int type, float delay, const std::vector<int>& options) {
  hand_.tokenType = type;
  hand_.enabledOptions = options;
  // A new turn is open until setTokenResponsed closes it, which also ends the countdown.
  hand_.tokenAnswered = false;
  setTokenDelay(delay);
}

void GameModel::setTokenResponsed() {
  hand_.tokenAnswered = true;
  setTokenDelay(0);
}

void GameModel::setTokenDelay(float seconds) {
  hand_.tokenDelay = seconds;
  // The old tick is dropped first, so a new delay restarts the countdown. A delay of 0 or less
  // just stops it.
  engine::scheduler().unschedule(this, &GameModel::tickToken);
  if (seconds > 0) engine::scheduler().schedule(this, &GameModel::tickToken, TickSeconds);
}

void GameModel::tickToken() {
  hand_.tokenDelay -= TickSeconds;
  // A delay of 2.5 runs through 1.5 and 0.5 to -0.5, where setTokenDelay stores 0 and takes this
  // tick off the scheduler.
  if (hand_.tokenDelay <= 0) setTokenDelay(0);
}

void GameModel::clearMyOption() {
  hand_.myOption = {};
  hand_.myOptionSequence = Unset;
}

void GameModel::setMyOptionTokenSeq(int sequence) {
  // Clearing comes first because it also unsets the sequence.
  clearMyOption();
  hand_.myOptionSequence = sequence;
  engine::log::info("GameModel::set token seq=%d", sequence);
}

// Tells whether an option equals the play in hand_.myPlay, whatever the order of the cards.
// Passing and giving match by type alone. For a play, each card is struck off the stored one, so
// the comparison uses that play up and is meant for one call.
bool GameModel::isSamePlayOption(const QVMYPLAYOPTION& option) {
  QVMYPLAYOPTION& shown = hand_.myPlay;
  if (option.type != shown.type) return false;
  if (option.type == PlayOption::Pass || option.type == PlayOption::Give) return true;
  if (option.type != PlayOption::Play || option.cards.size() != shown.cards.size()) return false;
  for (int card : option.cards) eraseFirst(shown.cards, card);
  // The sizes were equal, so nothing is left only if each card found its partner: 5, 5, 9 against
  // 9, 5, 5 matches, while against 5, 9, 9 a card remains.
  return shown.cards.empty();
}

void GameModel::setPlayed(int seat, const Cards& cards) {
  hand_.maxSeat = seat;
  hand_.roundMax = RuleCardPattern::getPatternFormatted(cards);
  hand_.lastMax = RuleCardPattern::getPatternOrignal(cards);

  if (screenSecurity_ != SecureDuringGoki) return;
  // A joker or a goki pattern turns the protection on. Other plays leave it as it is, except one
  // made on the lead token, which turns it off.
  if (hand_.roundMax.hasJoker() || RuleCardPattern::isGokiPattern(hand_.roundMax)) {
    dispatchEvent("EVT_SCREENSECURE_ENABLE");
  } else if (hand_.currentToken == LeadToken) {
    dispatchEvent("EVT_SCREENSECURE_DISABLE");
  }
}

void GameModel::clearRoundMax() {
  // Set here as well as by resetGameData's fresh hand, because the cleared pattern comes from
  // RuleCardPattern.
  hand_.roundMax = hand_.lastMax = RuleCardPattern::getPatternClear();
  hand_.maxSeat = Unset;
}

// The member pointer lets one seat check serve every status field; a seat out of range gives the
// fallback.
int GameModel::statusAt(int seat, int SeatStatus::*field, int fallback) const {
  return isSeat(seat) ? hand_.seats[seat].*field : fallback;
}

void GameModel::setStatusAt(int seat, int SeatStatus::*field, int value) {
  if (isSeat(seat)) hand_.seats[seat].*field = value;
}

void GameModel::setStatusBurn(int burner, int target, int successes, int timesBurned) {
  if (!isSeat(target)) return;
  // The target's count changes even when the burner is not a valid seat.
  countBurn(hand_.seats[target].timesBurned, timesBurned);
  if (!isSeat(burner)) return;
  hand_.seats[burner].burnTarget = target;
  countBurn(hand_.seats[burner].burns, successes);
}

void GameModel::clearStatusBurn(int burner, int target, int successes, int timesBurned) {
  if (!isSeat(target)) return;
  // Takes back at least one, as countBurn adds one when no total is given: 0 takes back 1, and 3
  // takes back 3.
  hand_.seats[target].timesBurned -= std::max(timesBurned, 1);
  if (!isSeat(burner)) return;
  hand_.seats[burner].burnTarget = Unset;
  hand_.seats[burner].burns -= std::max(successes, 1);
}

void GameModel::setStatusStifle(int stifler, int stifled) {
  if (!isSeat(stifler)) return;
  // An invalid stifled seat is ignored by setStatusAt, yet the stifler's count still rises.
  setStatusAt(stifled, &SeatStatus::stifledBy, stifler);
  ++hand_.seats[stifler].stifles;
}

void GameModel::clearStatusStifle(int stifler, int stifled) {
  if (!isSeat(stifler)) return;
  setStatusAt(stifled, &SeatStatus::stifledBy, Unset);
  --hand_.seats[stifler].stifles;
}

int GameModel::rankedCount() const {
  // Seats whose rank is still Unset are taken off the whole; if two are, the result is SeatCount -
  // 2.
  return SeatCount - static_cast<int>(std::ranges::count(hand_.seats, Unset, &SeatStatus::rank));
}

void GameModel::setTributeBack(const QVTRIBUTE& tribute, const std::string& nick) {
  tributeBack_ = tribute;
  tributeBackNick_ = nick;
}

void GameModel::removeValidTributeBack(const Cards& cards) {
  for (int card : cards) eraseLast(hand_.tributeBackCards, card);
  removeCards(cards);
  // The count comes from setTributeBack. With 2 owed, giving one card leaves 1 and the tribute
  // stays open; the second brings 0 and closes it.
  tributeBack_.count -= static_cast<int>(cards.size());
  if (tributeBack_.count != 0) return;
  hand_.tributeBackCards.clear();
  tributeBack_ = {Unset, Unset, Unset};
}

void GameModel::clearTributeBack() {
  hand_.tributeBackCards.clear();
  tributeBackNick_.clear();
}

void GameModel::setTriBackTimeRemain(int seconds) {
  hand_.tributeBackSeconds = seconds;
  engine::scheduler().unschedule(this, &GameModel::tickTributeBack);
  if (seconds > 0) engine::scheduler().schedule(this, &GameModel::tickTributeBack, TickSeconds);
}

void GameModel::tickTributeBack() {
  // From 3 the ticks give 2, 1 and 0, and the third unschedules itself.
  if (--hand_.tributeBackSeconds <= 0) setTriBackTimeRemain(0);
}

void GameModel::onGameResult() const { dispatchEvent("EVT_SCREENSECURE_DISABLE"); }

void GameModel::setWinLessResult(int money, int deserved, int type) {
  hand_.resultMoney = money;
  hand_.deservedMoney = deserved;
  hand_.winLessType = type;
}

void GameModel::setEscapeCostConfig(int scoreMultiple, int moneyMultiple) {
  hand_.escapeScoreMultiple = scoreMultiple;
  hand_.escapeMoneyMultiple = moneyMultiple;
}

void GameModel::setGameSchedule(int current, int last) {
  currentRound_ = current;
  lastRound_ = last;
}

bool GameModel::isShowLeaveMenu() const {
  return isLastGameInTribute() && isRanked() && app->roomModel->getCurrentRoomInfo().roomtype != kPrivyRoomType;
}

void GameModel::setCurRoundResult(const std::map<int, RESULTALLITEM>& items) {
  // The old result goes first, so an incomplete set of items leaves an empty one.
  roundResult_ = {};
  if (items.size() != SeatCount) return;
  RESULTTEAM mine = getTeamResult(items, true);
  RESULTTEAM theirs = getTeamResult(items, false);
  // The map's even keys are my team, but the side follows the parity of the member's own seat
  // number: seat 3 gives side 1, and the other team gets 0.
  mine.side = mine.members.front().seat % 2 != 0;
  theirs.side = 1 - mine.side;
  roundResult_ = {{mine, theirs}, currentRound_};
}

RESULTTEAM GameModel::getTeamResult(const std::map<int, RESULTALLITEM>& items, bool mine) {
  RESULTTEAM team;
  if (items.size() != SeatCount) return team;
  for (int seat = mine ? 0 : 1; seat < SeatCount; seat += 2) {
    // The next emplace_back may move the members, so this reference is used only within its pass.
    const RESULTALLITEM& member = team.members.emplace_back(valueOr(items, seat));
    team.points += member.points;
    team.burns += member.burns;
    team.stifled += member.stifled;
    // Every member carries the whole team's figure, so it is not summed.
    team.group = member.group;
  }
  // With points summing to 3, burns to 1, stifled to 0 and a group of 3 on every member, the score
  // is 7.
  team.score = team.points + team.burns + team.stifled + team.group;
  return team;
}

void GameModel::setAntiCheat(int detailMode, int chatMode) {
  // The manager's exemption is settled here, so a later change of that standing needs another
  // call.
  const bool manager = app->userModel->getManagerValid();
  detailMode_ = manager ? AllDetails : detailMode;
  chatMode_ = manager ? FreeChat : chatMode;
}

bool GameModel::isDetailEnabled() const {
  return detailMode_ == AllDetails || (detailMode_ == DetailsOnceStarted && isStarted());
}

std::string GameModel::getAntiCheatTip() const {
  switch (detailMode_) {
    case DetailsOnceStarted: return "本场防作弊，游戏前仅显示玩家评级";
    case RatingOnly: return "本场防作弊，游戏全程显示玩家评级";
    case NoDetails: return "本场防作弊，游戏全程不显示玩家信息";
    default: return "";
  }
}

bool GameModel::isChatable() const {
  // Besides free chat, just one mode allows chat at a time: ChatOnceStarted during the game,
  // ChatBeforeStart ahead of it.
  return chatMode_ == FreeChat || chatMode_ == (isStarted() ? ChatOnceStarted : ChatBeforeStart);
}

// Looks at the mode alone, not at whether the game has started, so it fits only after isChatable
// has refused.
std::string GameModel::getChatError() const {
  switch (chatMode_) {
    case ChatBeforeStart: return "防作弊场游戏中不能聊天";
    case ChatOnceStarted: return "防作弊场游戏开始前不能聊天";
    default: return "";
  }
}

engine::Color GameModel::getRandomColor(int group) {
  // Groups such as -1 and 7 fall back to row 0, which keeps the index inside the table. Group 6
  // has one colour four times, so its pick does not vary.
  if (group < 0 || group > LastColorGroup) group = 0;
  return engine::Color::fromHex(GroupColors[group][engine::random::between(0, ColorsPerGroup - 1)]);
}
