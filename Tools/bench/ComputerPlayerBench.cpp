/*
 * Measures how long the computer player takes to choose cards, either leading or answering another
 * seat's play. Each iteration deals new hands, and only the call to `decide` goes into the
 * reported time. The single times are also kept, so that the median and the slow tail can be shown
 * beside the mean.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "Engine/core/Random.h"
#include "game/rules/ai/AIRuleDefaultOption.h"
#include "game/rules/cards/RuleCardPattern.h"
#include "game/rules/cards/RuleCardsPower.h"
#include "game/rules/cards/RuleDeal.h"
#include "game/rules/cards/RuleShuffle.h"
#include "records/PlayType.h"

namespace {

// One to eight cards of a value from the 5s to the Aces.
QVCARDPATTERN randomPlay() {
  const int count = engine::random::between(1, 8);
  return {
      .cnt_total = count, .cnt_other = count, .value_other = engine::random::between(CardValue::Five, CardValue::Ace)};
}

// Times one decision of seat 0 on each of many fresh six-deck deals of 51 cards a seat.
void computerDecision(benchmark::State& state, void (*decide)(const Cards&, const AITable&)) {
  RuleCardPattern::configure(PlayType::SixDecks, false);
  // Seeded in each benchmark, so that its random numbers don't depend on which ones ran before.
  engine::random::seed(1);
  std::vector<double> micros;
  for (auto _ : state) {
    const PerSeat<Cards> hands = RuleDeal::deal(RuleShuffle::createCardIDs(RuleShuffle::sixDecks()));
    AITable table;
    std::ranges::transform(hands, table.counts.begin(), [](const Cards& hand) { return RuleCardsPower::getCardCount(hand); });

    // Dealing and counting stay outside the span; the random play that `lead` and `answer` draw
    // falls inside it.
    const auto start = std::chrono::steady_clock::now();
    decide(hands[0], table);
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(seconds.count());
    micros.push_back(seconds.count() * 1e6);
  }
  std::ranges::sort(micros);
  // Needs at least one iteration. With 20000 sorted times these are the entries at 10000 and
  // 19800.
  state.counters["p50_us"] = micros[micros.size() / 2];
  state.counters["p99_us"] = micros[micros.size() * 99 / 100];
}

void lead(const Cards& hand, const AITable& table) {
  benchmark::DoNotOptimize(AIRuleDefaultOption::playDefault(0, randomPlay(), hand, table));
}

void answer(const Cards& hand, const AITable& table) {
  // Starts at 1, so that seat 0 isn't asked to beat its own play.
  const int maxSeat = engine::random::between(1, SeatCount - 1);
  benchmark::DoNotOptimize(AIRuleDefaultOption::beatDefault(0, maxSeat, randomPlay(), hand, table));
}

constexpr int Deals = 20000;

}  // namespace

BENCHMARK_CAPTURE(computerDecision, lead, lead)->UseManualTime()->Iterations(Deals);
BENCHMARK_CAPTURE(computerDecision, answer, answer)->UseManualTime()->Iterations(Deals);
