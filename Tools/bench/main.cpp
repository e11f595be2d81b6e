#include <benchmark/benchmark.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>

namespace {

// The console's report, less the warning that the benchmark library itself was built with its checks on: that is the
// system's package, and says nothing of how this program was built.
class Console : public benchmark::ConsoleReporter {
 public:
  Console() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}

  bool ReportContext(const Context& context) override {
    name_field_width_ = context.name_field_width;
    printed_header_ = false;
    prev_counters_.clear();
    std::ostringstream text;
    PrintBasicContext(&text, context);
    std::istringstream lines(text.str());
    for (std::string line; std::getline(lines, line);) {
      if (!line.starts_with("***WARNING*** Library was built as DEBUG")) GetErrorStream() << line << '\n';
    }
    return true;
  }
};

}  // namespace

int main(int argc, char** argv) {
  bool console = true;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument.starts_with("--benchmark_format=") && argument != "--benchmark_format=console") console = false;
    // The library runs nothing for no rounds and stops on an exception for fewer.
    constexpr std::string_view Rounds = "--benchmark_repetitions=";
    if (argument.starts_with(Rounds)) {
      const std::string_view text = argument.substr(Rounds.size());
      int rounds = 0;
      const auto [stop, failure] = std::from_chars(text.data(), text.data() + text.size(), rounds);
      if (failure == std::errc() && stop == text.data() + text.size() && rounds < 1) {
        std::fprintf(stderr, "--benchmark_repetitions: expected a number of rounds, 1 or more; not %d\n", rounds);
        return 1;
      }
    }
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (console) {
    Console reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
  } else {
    benchmark::RunSpecifiedBenchmarks();
  }
  benchmark::Shutdown();
  return 0;
}
