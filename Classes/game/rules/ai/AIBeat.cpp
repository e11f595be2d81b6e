/*
 * Decides whether a computer seat answers the leading play, passes or gives. Each entry point
 * builds a Deliberation for a single call, one for an enemy's play and one for a partner's. Both
 * try moves that can finish the hand before weighing cost, then simulate a pass to learn who would
 * get the lead. That simulation may turn maxSeat_ negative, so later uses as an index need the
 * isSeat check. Costlier answers gather in candidates_, from which the cheapest is taken at the
 * end, and forced_ rules out leaving the play to partners.
 */
#include "game/rules/ai/AIBeat.h"

#include <algorithm>
#include <optional>

#include "game/rules/ai/AIAnswers.h"
#include "game/rules/ai/AICandidates.h"
#include "game/rules/ai/CardOpt.h"
#include "game/rules/ai/Challenge.h"
#include "game/rules/cards/Counting.h"
#include "records/SeatStatus.h"

using namespace CardValue;

namespace AIOpt {
namespace {

// The same empty pattern that the searches return on failure, so a failed search can be returned
// directly as a pass.
constexpr QVCARDPATTERN Pass;

// One seat's deliberation over one play.
class Deliberation {
 public:
  Deliberation(const AITable& table, int seat, int maxSeat, const QVCARDPATTERN& pattern)
      : table_(table),
        seat_(seat),
        hand_(table.counts.at(seat)),
        pattern_(pattern),
        leaderCards_(CardOpt::GetCardCountsByValCounts(table.counts.at(maxSeat))),
        maxSeat_(maxSeat) {}

  Answer againstEnemy();
  QVCARDPATTERN afterPartner();

 private:
  std::optional<QVCARDPATTERN> answerThrees();
  PassOutcome simulatePass();
  bool leavesItToPartners() const;
  QVCARDPATTERN breakAGroup(int budget, bool isLastShortEnemy) const;
  bool worthItsPower(const QVCARDPATTERN& answer) const;
  QVCARDPATTERN coverPartner(const QVCARDPATTERN& fitting);

  // Adds an answer that is not empty to the candidates, and says whether it did.
  bool accept(const QVCARDPATTERN& answer);
  // A goki answer is dropped unless the dice say to spend it.
  QVCARDPATTERN ifWorthAGoki(const QVCARDPATTERN& answer) const;
  QVCARDPATTERN cheapestCandidate() const { return candidates_.empty() ? Pass : SortPatterns(candidates_).front(); }

  const AITable& table_;
  const int seat_;
  const ValueCounts& hand_;
  const QVCARDPATTERN& pattern_;
  // Counted once at construction, so it stays usable after maxSeat_ has turned negative.
  const int leaderCards_;
  int maxSeat_;          // Negative once a simulated pass has found it gone out.
  bool forced_ = false;  // Passing would cost too much.
  bool pointNotOpened_ = false;
  bool roundBack_ = false;
  Patterns candidates_;
};

// A play of 3s is a seat's last, so that the lead is up for grabs. Gives the move when that alone decides it.
std::optional<QVCARDPATTERN> Deliberation::answerThrees() {
  if (pattern_.cnt_other <= 0 || pattern_.value_other != Three) return std::nullopt;
  const bool foursAreFree = table_.points[seat_] == PointState::Failed || !HasKaidianPattern(hand_);
  // Against three 3s with nothing added, exactly three 4s are played off, provided that they are
  // not needed for a kaidian pattern or the point has already failed.
  if (foursAreFree && hand_[Four] == pattern_.cnt_other && pattern_.cnt_other == pattern_.cnt_total) {
    return Draw(hand_).takeAll(Four).pattern();
  }
  const PassOutcome outcome = simulatePass();
  if (outcome.isSettled() && CardOpt::IsAlly(seat_, outcome.next)) return Pass;
  // The lead is settled but does not fall to an ally, so passing would hand it over. An unsettled
  // outcome leaves the choice open.
  forced_ = outcome.isSettled();
  return std::nullopt;
}

PassOutcome Deliberation::simulatePass() {
  const PassOutcome outcome = SimulatePass(table_, seat_, maxSeat_, pattern_);
  maxSeat_ = outcome.maxSeat;
  return outcome;
}

bool Deliberation::accept(const QVCARDPATTERN& answer) {
  if (!answer.isEmpty()) candidates_.push_back(answer);
  return !answer.isEmpty();
}

QVCARDPATTERN Deliberation::ifWorthAGoki(const QVCARDPATTERN& answer) const {
  const bool worth =
      !CardOpt::IsGoJiPattern(answer) || AIplayJipaiNormal(hand_, answer, pattern_, pointNotOpened_, roundBack_);
  return worth ? answer : Pass;
}

bool Deliberation::leavesItToPartners() const {
  // Indexed by the number of partners still to act, which must be 0 to 2: the chance of passing
  // rises from 5% to 40% and 50%.
  static constexpr std::array ChanceByPartnersWaiting{0.05f, 0.4f, 0.5f};
  return CardOpt::GetValByChance(ChanceByPartnersWaiting[CountWaiting(table_, seat_, maxSeat_, Role::Partner)]);
}

// The last resort short of wild cards. Low groups are broken only when no partner can step in before the last enemy.
QVCARDPATTERN Deliberation::breakAGroup(int budget, bool isLastShortEnemy) const {
  // Ordinary case: only groups from Eight to Ace are broken, or the 2s, and at least two cards of
  // a broken group below the 2s must remain.
  if (!isLastShortEnemy) return ifWorthAGoki(ChaipaiForBeat(hand_, pattern_, Eight, Two, budget, false));
  // The flag guarantees exactly one enemy in hand, so front() has an element to return.
  const int enemy = GetEnemiesInHand(table_, seat_).front();
  const bool partnerStepsIn = std::ranges::any_of(partnersOf(seat_), [&](int partner) {
    return table_.is_operable[partner] && seatDistance(seat_, partner) < seatDistance(seat_, enemy);
  });
  // Values from Eight up were already tried by againstEnemy in this case, so only Five to Seven
  // remain.
  return partnerStepsIn ? Pass : ChaipaiForBeat(hand_, pattern_, Five, Eight, budget, true);
}

Answer Deliberation::againstEnemy() {
  constexpr int GiveAboveGain = 2;
  constexpr Answer Give{.give = true};

  // These two searches ignore the budget, since the jokers can finish the hand afterwards.
  if (const auto answer = JokermuchAfterBeat(hand_, pattern_); !answer.isEmpty()) return {answer};
  if (const auto answer = GetPatternByJokertoomuch2(hand_, pattern_); !answer.isEmpty()) return {answer};
  if (const auto answer = answerThrees()) return {*answer};
  // answerThrees may have simulated a pass already, hence the isSeat check before indexing.
  if (isSeat(maxSeat_) && counting::holdsOnlyThrees(table_.counts[maxSeat_])) forced_ = true;

  // A leader with a short hand may soon be out, so cost no longer limits the answer.
  const int budget = leaderCards_ <= ShortHand ? UnlimitedBudget : ModestBudget;
  const bool againstGoki = CardOpt::IsGoJiPattern(pattern_);
  QVCARDPATTERN fitting = BeatAppropriate(hand_, pattern_, budget);
  const int gain = GetGain(fitting, pattern_);
  // Unless the fitting answer is dear, the first answer found will do.
  bool quick = gain <= ModestBudget;
  // accept runs first, so that a dear answer is kept as a candidate even when the search goes on.
  // quick is captured by reference, and the change made further down takes effect here.
  const auto settles = [&](const QVCARDPATTERN& answer) { return accept(answer) && quick; };

  const bool mayGive = !againstGoki && CardOpt::InGoujiMode(table_.is_operable) &&
                       CardOpt::CanGive(seat_, table_.option, table_.is_operable);
  // A gain of 3 is within ModestBudget but still too much when the seat can give instead.
  if (mayGive && gain > GiveAboveGain) return Give;
  const bool wastesWildCards = fitting.cnt_value2 > 0 || fitting.hasJoker();
  // Against a group of two or more, an answer that draws on 2s or jokers is dropped. quick is then
  // set, because the dear answer that called for comparison is gone.
  if (!againstGoki && CardOpt::GetPatternFormatted(pattern_).cnt_other > 1 && wastesWildCards) {
    fitting = Pass;
    quick = true;
  }

  // Must be read before the simulated pass below, which can make maxSeat_ negative and lose the
  // leader's point state.
  pointNotOpened_ = isSeat(maxSeat_) && table_.points[maxSeat_] == PointState::Undecided;
  const PassOutcome outcome = simulatePass();
  roundBack_ = outcome.next == outcome.maxSeat && !mayGive;
  if (settles(ifWorthAGoki(fitting))) return {candidates_.back()};
  // Giving comes before the steps that spend wild cards or break up groups.
  if (mayGive) return Give;
  if (settles(TiepaiLessOne(hand_, pattern_, budget))) return {candidates_.back()};

  const bool isLastShortEnemy = GetEnemiesInHand(table_, seat_).size() == 1 && leaderCards_ <= ShortHand;
  // Against a lone enemy with a short hand, a single card may be left behind, but a goki answer
  // still depends on the dice.
  if (isLastShortEnemy && settles(ifWorthAGoki(ChaipaiForBeat(hand_, pattern_, Eight, Two, budget, true)))) {
    return {candidates_.back()};
  }
  // Passes even if dear candidates have been gathered; a forced seat skips this draw.
  if (!forced_ && leavesItToPartners()) return {Pass};
  accept(breakAGroup(budget, isLastShortEnemy));
  // Any cost is accepted only when the seat is forced and nothing else was found. Without
  // candidates an unforced seat passes.
  return {candidates_.empty() && forced_ ? BeatWhatever(hand_, pattern_) : cheapestCandidate()};
}

// A short hand covers its partner with a goki play when that nearly ends it, or leaves it half its power.
bool Deliberation::worthItsPower(const QVCARDPATTERN& answer) const {
  return CardOpt::GetCardCountsByValCounts(hand_) <= ShortHand &&
         (GetTaopaiCounts(hand_) < 3 || GetShouPaiPower(answer) <= GetPointPower(hand_) / 2);
}

// An enemy may still answer the partner, or would win the lead.
QVCARDPATTERN Deliberation::coverPartner(const QVCARDPATTERN& fitting) {
  const auto isCheap = [](const QVCARDPATTERN& answer) { return !answer.isEmpty() && !CardOpt::IsGoJiPattern(answer); };
  if (const auto answer = GetPatternByJokertoomuch2(hand_, pattern_); !answer.isEmpty()) return answer;
  const QVCARDPATTERN led = CardOpt::GetPatternFormatted(pattern_);
  // A pair of Jacks from the partner is strong enough to stand, while a pair of Eights may still
  // be covered.
  if (led.cnt_other >= 2 && led.value_other >= Nine) return Pass;
  if (isCheap(fitting)) return fitting;

  const QVCARDPATTERN toppedUp = TiepaiLessOne(hand_, pattern_, ModestBudget);
  if (!forced_) return isCheap(toppedUp) ? toppedUp : Pass;
  // When forced, all three are compared, goki plays included; accept leaves out the empty ones.
  for (const QVCARDPATTERN& answer : {fitting, toppedUp, BeatWhatever(hand_, pattern_)}) accept(answer);
  return cheapestCandidate();
}

QVCARDPATTERN Deliberation::afterPartner() {
  if (!Challenge(hand_, pattern_).isOpen) return Pass;
  if (table_.option[seat_] == Option::ChosenToBurn) {
    // This seat may not simply leave the play to its partner, so it looks for any answer, with
    // those that keep a joker finish first.
    const QVCARDPATTERN answer = JokermuchAfterBeat(hand_, pattern_);
    return answer.isEmpty() ? BeatWhatever(hand_, pattern_) : answer;
  }
  // A partner close to going out keeps the lead. A count of 0 means that it is already out, and
  // the deliberation goes on.
  if (leaderCards_ > 0 && leaderCards_ <= ShortHand) return Pass;
  if (const auto answer = answerThrees()) return *answer;

  if (GetTaopaiCounts(hand_) == 2) {
    const Patterns answers = GetPatternsByStifle2(hand_, pattern_);
    if (answers.empty()) return Pass;
    // With seven cards, two of them 3s, a five-card answer gives 5 + 2 = 7: only the 3s remain, to
    // be played last.
    if (answers.back().cnt_total + hand_[Three] == CardOpt::GetCardCountsByValCounts(hand_)) return answers.back();
  }
  if (pattern_.cnt_b_joker > 0) return Pass;

  const QVCARDPATTERN fitting = BeatAppropriate(hand_, pattern_, ModestBudget);
  if (CardOpt::IsGoJiPattern(fitting) && worthItsPower(fitting)) return fitting;
  // With no enemy left to act and no lead to lose, covering the partner would only waste cards.
  if (!forced_ && CountWaiting(table_, seat_, maxSeat_, Role::Enemy) == 0) return Pass;
  return coverPartner(fitting);
}

}  // namespace

Answer AIbeatEnemy(const AITable& table, int seat, int maxSeat, const QVCARDPATTERN& pattern) {
  return Deliberation(table, seat, maxSeat, pattern).againstEnemy();
}

QVCARDPATTERN AIbeatAlly2(const AITable& table, int seat, int maxSeat, const QVCARDPATTERN& pattern) {
  return Deliberation(table, seat, maxSeat, pattern).afterPartner();
}

}  // namespace AIOpt
