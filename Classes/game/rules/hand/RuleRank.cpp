/*
 * Builds the finishing order of a hand from two partial lists, one filled from first place down
 * and one from last place up, and reads team results off it. The two list updates return a changed
 * copy, which the caller must store. Merging the lists gives six distinct places, and the swap for
 * a revolter relies on that.
 */
#include "game/rules/hand/RuleRank.h"

#include <algorithm>
#include <vector>

#include "game/rules/values/ResultVO.h"
#include "records/SeatStatus.h"
#include "records/Unset.h"

namespace {

constexpr int ThirdPlace = 2;
constexpr int LastPlace = SeatCount - 1;

bool holdsPlaceUpTo(int worst, int seat, const PerSeat<int>& rank) { return rank[seat] >= 0 && rank[seat] <= worst; }

// A revolter whose partners came first and second completes their top three.
void promoteRevolter(PerSeat<int>& rank, const PerSeat<int>& revolt) {
  // Takes the first revolter in seat order; without one the search ends past the last seat, which
  // isSeat refuses.
  const int revolter = std::ranges::find(revolt, RevoltState::Revolted) - revolt.begin();
  if (!isSeat(revolter)) return;
  const auto aheadOfThird = [&](int seat) { return holdsPlaceUpTo(ThirdPlace - 1, seat, rank); };
  if (std::ranges::all_of(partnersOf(revolter), aheadOfThird)) {
    // Third place must have a holder here, so this runs after the free places are filled. With
    // partners at 0 and 1, a revolter at 4 becomes 2 and the former third becomes 4.
    std::swap(rank[revolter], rank[RuleRank::seatWithPlace(ThirdPlace, rank)]);
  }
}

}  // namespace

PerSeat<int> RuleRank::updateRankOut(int cnt_out, int seat, PerSeat<int> rank_out) {
  // With place 2 already held, a count of 2 gives 3; a following count of 3 then finds 3 taken and
  // gives 4.
  rank_out.at(seat) = seatWithPlace(cnt_out, rank_out) == Unset ? cnt_out : cnt_out + 1;
  return rank_out;
}

PerSeat<int> RuleRank::updateRankLast(int cnt_last, int seat, const PerSeat<int>& rank_out, PerSeat<int> rank_last,
                                      const PerSeat<int>& revolt) {
  const bool revolterPlaced = std::ranges::any_of(
      AllSeats, [&](int other) { return revolt[other] == RevoltState::Revolted && rank_out[other] == RevoltPlace; });
  const int place = LastPlace - cnt_last;
  // Counting up from the bottom steps over the revolter's place, so from there on each place is
  // one better.
  rank_last.at(seat) = place <= RevoltPlace && revolterPlaced ? place - 1 : place;
  return rank_last;
}

PerSeat<int> RuleRank::updateRemainRank(int seat, const PerSeat<int>& rank_out, const PerSeat<int>& rank_last,
                                        const PerSeat<int>& revolt) {
  PerSeat<int> rank = everySeat(Unset);
  std::vector<int> waiting;
  // Two revolters claim the same place. The one that loses it waits behind the seats that still hold cards.
  std::vector<int> displaced;
  for (int steps = 1; steps <= SeatCount; ++steps) {
    const int next = seatAfter(seat, steps);
    const int place = rank_out[next] != Unset ? rank_out[next] : rank_last[next];
    if (place < 0 || place > LastPlace) {
      waiting.push_back(next);
      continue;
    }
    // The seat met later in turn order keeps a contested place.
    if (const int holder = seatWithPlace(place, rank); holder != Unset) {
      rank[holder] = Unset;
      displaced.push_back(holder);
    }
    rank[next] = place;
  }

  waiting.insert(waiting.end(), displaced.begin(), displaced.end());
  int place = 0;
  // As many seats wait as places are free, so the search cannot run past the last place.
  for (int next : waiting) {
    while (seatWithPlace(place, rank) != Unset) ++place;
    rank[next] = place;
  }
  promoteRevolter(rank, revolt);
  return rank;
}

bool RuleRank::isTop3(int seat, const PerSeat<int>& rank) {
  const auto inTop3 = [&](int member) { return holdsPlaceUpTo(ThirdPlace, member, rank); };
  return isSeat(seat) && inTop3(seat) && std::ranges::all_of(partnersOf(seat), inTop3);
}

int RuleRank::teamResult(int seat, const PerSeat<int>& rank) {
  if (!isSeat(seat)) return TeamResult::Draw;
  // Sweeps are tested first, because places 0, 1 and 2 sum to 6 and would pass as a plain win.
  if (isTop3(seat, rank)) return TeamResult::WonTop3;
  if (isTop3(oppositeOf(seat), rank)) return TeamResult::LostToTop3;
  constexpr PerSeat<int> PlaceScores{4, 2, 0, 0, -2, -4};
  int sum = 0;
  for (const int member : {seat, partnersOf(seat)[0], partnersOf(seat)[1]}) {
    // Places 0, 3 and 4 give 4 + 0 - 2 = 2, a win; a member without a place adds nothing.
    if (isSeat(rank[member])) sum += PlaceScores[rank[member]];
  }
  return sum > 0 ? TeamResult::Won : sum < 0 ? TeamResult::Lost : TeamResult::Draw;
}

int RuleRank::seatWithPlace(int place, const PerSeat<int>& rank) {
  const int seat = std::ranges::find(rank, place) - rank.begin();
  return isSeat(seat) ? seat : Unset;
}
