// Plays offline hands against five computers, with a random player at seat 0, and checks every hand as it goes.

#include <CLI/CLI.hpp>
#include <charconv>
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
  // The library's own check of a sign names its bound as a floating-point number of hundreds of digits.
  const CLI::Validator atLeastOne(
      [](const std::string& text) -> std::string {
        int value = 0;
        const char* end = text.data() + text.size();
        const auto [stop, failure] = std::from_chars(text.data(), end, value);
        if (failure == std::errc() && stop == end && value >= 1) return {};
        if (failure == std::errc::result_out_of_range) return "too many hands: " + text;
        return "expected a number of hands: a whole number, 1 or more; not " + text;
      },
      "1 OR MORE");
  command.add_option("--hands", hands, "Hands to play (100)")->check(atLeastOne);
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
