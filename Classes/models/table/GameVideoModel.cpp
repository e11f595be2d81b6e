/*
 * Holds the watched replay in two layers: what was loaded, with its package, players and
 * settlement, and how far playback has gone, with hands, history and point degrees. Rewinding
 * clears the second layer alone, while leaving the replay clears both and keeps the record list. A
 * package must be stored before its frames or the default viewpoint can be read. New hands, user
 * details and progress go out as events, and stepping back also writes to the game model.
 */
#include "models/table/GameVideoModel.h"

#include <google/protobuf/message.h>

#include <algorithm>
#include <utility>

#include "Engine/core/Value.h"
#include "Net/Socket/Protocol/MessageIds.h"
#include "app/Application.h"
#include "game/rules/cards/RuleCard.h"
#include "game/rules/values/PlayVO.h"
#include "models/Lookup.h"
#include "models/table/GameModel.h"
#include "models/user/UserValueGroup.h"
#include "records/Seat.h"

namespace {

// The status of a record whose file is still being uploaded.
constexpr int RecordPending = 1;
// Up to this many cards, a seat shows how many it has left.
constexpr int MostCardsCounted = 10;

}  // namespace

GameVideoModel::GameVideoModel() : Model("GameVideoModel") {}

GameVideoModel::~GameVideoModel() = default;

void GameVideoModel::reset() {
  resetVideoData();
  records_.clear();
}

void GameVideoModel::resetVideoData() {
  // Forgets the loaded addresses too, so a package from the same address is accepted again
  // afterwards.
  replay_ = {};
  result_.reset();
  resetData();
}

void GameVideoModel::setPlayBackConfig(const std::vector<QVPLAYBACKCONFIG>& records) {
  records_ = records;
  freshable_ = findBy(records_, &QVPLAYBACKCONFIG::status, RecordPending);
}

void GameVideoModel::setCurPlayBackByUrl(const std::string& url) {
  if (const auto* record = findBy(records_, &QVPLAYBACKCONFIG::url, url)) replay_.record = *record;
}

void GameVideoModel::setPlayBackPgeInfo(const QVPLAYBACKPACKAGE& package, const std::string& url) {
  // The insertion reports false for an address already taken, so a repeat changes nothing and
  // sends no event.
  if (!replay_.loadedUrls.insert(url).second) return;
  replay_.package = package;
  for (const QVPLAYBACKABSTRACTITEM& player : package.items) addUser(player.userid, player.seatid);
  dispatchEvent("EVT_PROCESS_SAVERESULT");
}

QVPLAYFRAME GameVideoModel::getBackBurnFrame(int from) const {
  const auto& frames = getPlayFrame();
  // A start past the end is cut to the last frame: with 10 frames, 25 begins at 9. A negative
  // start or an empty list skips the loop.
  for (int index = std::min(from, static_cast<int>(frames.size()) - 1); index >= 0; --index) {
    if (frames[index].msgtype == messageId<NTFBurnCards>) return frames[index];
  }
  return {Unset, Unset, ""};
}

void GameVideoModel::setResultVo(int type, std::unique_ptr<google::protobuf::Message> message) {
  replay_.resultType = type;
  result_ = std::move(message);
}

void GameVideoModel::updateLocalUserId() {
  // A viewpoint already chosen is kept, so calling this again does not move it.
  if (replay_.myUserId != UnknownUser) return;
  if (const auto* first = findBy(replay_.package.items, &QVPLAYBACKABSTRACTITEM::seatid, 0))
    replay_.myUserId = first->userid;
}

void GameVideoModel::updateUserInfo(const QVUSERINFO& info) {
  UserValueGroup* user = replay_.users.find(info.id);
  if (!user) return;
  user->userInfo = info;
  dispatchEvent("NTF_INFO_UPDATE", info.id);
}

void GameVideoModel::updateGameInfo(const QVGAMEINFO& info) {
  UserValueGroup* user = replay_.users.find(info.id);
  if (!user) return;
  user->gameInfo = info;
  dispatchEvent("NTF_INFO_UPDATE", info.id);
}

void GameVideoModel::setCardsByUserId(uint64_t userId, const Cards& cards) {
  playback_.hands[userId] = cards;
  // The hand is stored even when the user has no shown seat; only the event is skipped.
  if (const int seat = getSeatIdByUserId(userId); isSeat(seat))
    dispatchEvent("SHOW_TEST_DECK", PlayVO::create(seat, cards));
}

Cards GameVideoModel::getCardsByUserId(uint64_t userId) const { return valueOr(playback_.hands, userId); }

void GameVideoModel::setSortedHand(uint64_t userId, Cards cards) {
  std::ranges::sort(cards, RuleCard::compareDefault);
  setCardsByUserId(userId, cards);
}

void GameVideoModel::addCards(uint64_t userId, const Cards& cards) {
  Cards hand = playback_.hands[userId];
  hand.insert(hand.end(), cards.begin(), cards.end());
  setSortedHand(userId, hand);

  const int seat = getSeatIdByUserId(userId);
  // Eleven cards or more send the event that hides the count; at ten none is sent.
  if (isSeat(seat) && std::ssize(hand) > MostCardsCounted) {
    dispatchEvent("HIDE_NUM_REMAINCARD", engine::ValueMap{{"seat", seat}, {"count", hand.size()}});
  }
}

void GameVideoModel::removeCards(uint64_t userId, const Cards& cards) {
  Cards hand = playback_.hands[userId];
  for (int card : cards) eraseLast(hand, card);
  setSortedHand(userId, hand);
}

void GameVideoModel::updataCurNum(int step) {
  playback_.step = step;
  const size_t frameCount = getPlayFrame().size();
  // The cast applies before the division, so step 50 of 200 gives 0.25 where whole numbers would
  // give 0.
  dispatchEvent("UPDATE_VIDEO_VALUE", frameCount == 0 ? 0.f : static_cast<float>(step) / frameCount);
}

// The state is put back to what it was before the earliest frame undone, which is the last entry dropped.
void GameVideoModel::deletePlayBackFrame(int count) {
  auto& history = playback_.history;
  QVPLAYBACKFRAME restored{.roundMax = {.value_other = 0, .is_value_same = false}};
  // With entries A, B, C and a count of 2, C and then B are popped and B is restored. A count
  // beyond the history stops at its first entry; with nothing popped, the defaults are written.
  for (; count > 0 && !history.empty(); --count) {
    restored = history.back();
    history.pop_back();
  }
  app->gameModel->setBurn(restored.burn);
  app->gameModel->setMaxID(restored.maxId);
  app->gameModel->setRoundMax(restored.roundMax);
}

int GameVideoModel::getDegreePoint(int seat) const {
  const std::vector<int> degrees = valueOr(playback_.degreePoints, seat);
  return degrees.empty() ? 0 : degrees.back();
}

void GameVideoModel::removeDegreePoint(int seat) {
  // Uncovers the degree set before: after 3 and then 5, removal leaves 3 as the current one.
  if (std::vector<int>& degrees = playback_.degreePoints[seat]; !degrees.empty()) degrees.pop_back();
}
