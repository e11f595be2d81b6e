// Plays offline hands against five computers, with a random player at seat 0, and checks every hand as it goes.

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>

#include "Tools/selfplay/Table.h"
#include "records/PlayType.h"

int main(int argc, char** argv) {
  CLI::App command("Plays offline hands with nobody watching and checks each of them");
  int variant = OfflinePlayType::FourDecks;
  int hands = 100;
  uint64_t seed = 1;
  command.add_option("--variant", variant, "0 opens with 4s, 1 double kill, 2 six decks")
      ->check(CLI::Range(OfflinePlayType::FourDecks, OfflinePlayType::SixDecks));
  command.add_option("--hands", hands, "Hands to play (100)")->check(CLI::PositiveNumber);
  command.add_option("--seed", seed, "One seed gives one run (1)");
  CLI11_PARSE(command, argc, argv);

  const auto start = std::chrono::steady_clock::now();
  selfplay::Table table(variant, seed);
  const selfplay::Tally tally = table.play(hands);
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;

  std::printf("hands=%d stuck=%d broken=%d illegal=%d hands_per_s=%.1f\n", tally.hands, tally.stuck, tally.broken,
              tally.illegal, tally.hands / seconds.count());
  return tally.stuck + tally.broken + tally.illegal == 0 ? 0 : 1;
}
