/*
 * Turns the command line and the environment into settings, starts the server, prints its web
 * address and runs it until its input or the server ends. The random seed and the clock are set
 * before the server is built, and the world's settings before it starts. With --driven the clock
 * is simulated and commands from a socket in the data folder run it; otherwise the loop here
 * follows real time.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <csignal>

#include "Engine/core/Clock.h"
#include "Engine/core/Log.h"
#include "Engine/core/Random.h"
#include "LocalServer/Remote.h"
#include "LocalServer/Server.h"

namespace {

// Steps the game with the real clock until something arrives on `lifeline` or it ends.
void runFreely(server::Server& server, int lifeline) {
  constexpr int FrameMillis = 16;
  // Limits the catching up after a stall: of 100 frames due, 60 are run and the other 40 are
  // dropped, since `stepped` has moved past them all.
  constexpr int MostFramesAtOnce = 60;
  double stepped = engine::clock::steadySeconds();
  while (server.waitForInput({lifeline}, FrameMillis).empty()) {
    // Cut down to whole frames. `stepped` moves by just those, so the remaining fraction counts
    // towards the next round.
    const int due = static_cast<int>((engine::clock::steadySeconds() - stepped) / engine::clock::FrameSeconds);
    stepped += due * engine::clock::FrameSeconds;
    server.advance(std::min(due, MostFramesAtOnce));
  }
}

// Whole numbers from `lowest` up, such as `what` names. The library's own checks of a sign name their bound as a
// floating-point number of hundreds of digits, and 0 as allowed where they refuse it; and its conversion takes a
// number too large for the option as the largest that the option holds.
CLI::Validator wholeFrom(int64_t lowest, const std::string& what) {
  // By the library's convention an empty string accepts the text, and any other is the error shown
  // to the user.
  return {[lowest, what](const std::string& text) -> std::string {
            int64_t value = 0;
            const char* end = text.data() + text.size();
            const auto [stop, failure] = std::from_chars(text.data(), end, value);
            // The whole text must be used up, so "12x" is refused although it starts with a
            // number; so are a leading space or plus sign.
            if (failure == std::errc() && stop == end && value >= lowest) return {};
            if (failure == std::errc::result_out_of_range) return "too large for " + what + ": " + text;
            return "expected " + what + ": a whole number, " + std::to_string(lowest) + " or more; not " + text;
          },
          std::to_string(lowest) + " OR MORE"};
}

}  // namespace

int main(int argc, char** argv) {
  std::string dataFolder = "gouji-server-data";
  int webPort = 0;
  // Stays -1 unless a socket is handed over; the option itself takes only 0 and up.
  int webSocket = -1;
  bool asChild = false;
  // Optional, so that a seed of 0 can be told from none given. The same holds for the driven start
  // time below.
  std::optional<uint64_t> seed;
  std::optional<int64_t> drivenFrom;
  int realNameLevel = 0;
  int64_t familyDay = 86400;
  int64_t tokenLife = server::Accounts::DefaultTokenSeconds;
  CLI::App command("A local server for Gouji: one player and five computer seats. It prints its web address.");
  command.add_option("--data", dataFolder, "Where the accounts are kept")->type_name("DIR")->capture_default_str();
  command.add_option("--port", webPort, "The web port; any free one by default")->check(CLI::Range(0, 65535));
  command
      .add_option("--web-socket", webSocket,
                  "A socket bound and listening already, handed over open, to serve the web on in place of the port")
      ->type_name("FD")
      ->check(wholeFrom(0, "a socket's number"))
      ->excludes("--port");
  command.add_option("--seed", seed, "Makes the deals repeatable");
  command.add_flag("--child", asChild, "Ends when the standard input does");
  command.add_option("--driven", drivenFrom, "Lets drive run the clock, from this Unix time")->type_name("MILLIS");
  command
      .add_option("--realname-level", realNameLevel,
                  "How strictly identities are checked: 0 not at all, 2 asked at the login, 4 required, with an hour "
                  "of trial before it")
      ->check(CLI::Range(0, 4))
      ->capture_default_str();
  command.add_option("--family-day", familyDay, "Seconds in a day of the family's timers and weeks")
      ->check(wholeFrom(1, "a number of seconds"))
      ->capture_default_str();
  command
      .add_option("--token-life", tokenLife,
                  "Seconds that a login's tokens serve: its cookie, its game session and its quick-login token")
      ->check(wholeFrom(1, "a number of seconds"))
      ->capture_default_str();
  command.footer(
      "GOUJI_CONFIG_KEY, GOUJI_SCRIPT_KEY and GOUJI_SCRIPT_SIGNATURE in the environment are the client's config_key, "
      "script_key and script_signature settings.");
  // Returns from main here after a request for help or a wrong argument, before anything is
  // started.
  CLI11_PARSE(command, argc, argv);

  // Writing to a connection that the other side has closed then fails with an error instead of
  // ending the process.
  std::signal(SIGPIPE, SIG_IGN);
  if (seed) engine::random::seed(*seed);
  if (drivenFrom) engine::clock::simulate(*drivenFrom);

  server::Server server;
  server::Remote remote(server);
  // A variable that is not set leaves the world's own value in place; one that is set but empty
  // replaces it.
  if (const char* key = std::getenv("GOUJI_CONFIG_KEY")) server.world.configKey = key;
  if (const char* key = std::getenv("GOUJI_SCRIPT_KEY")) server.world.scriptKey = key;
  if (const char* signature = std::getenv("GOUJI_SCRIPT_SIGNATURE")) server.world.scriptSignature = signature;
  server.world.realNameLevel = realNameLevel;
  server.world.familyDay = familyDay;
  server.world.accounts.tokenSeconds = tokenLife;
  if (!server.start(dataFolder, webPort, webSocket)) return EXIT_FAILURE;
  if (drivenFrom && !remote.listen(dataFolder + "/remote")) {
    engine::log::error("cannot make a socket in %s", dataFolder.c_str());
    return EXIT_FAILURE;
  }
  // Printed only once everything listens, and flushed at once, so a program that started this one
  // can wait for the line and connect.
  std::cout << server.world.webAddress << std::endl;

  // Without --child no descriptor is watched, and -1 is passed in its place.
  const int lifeline = asChild ? STDIN_FILENO : -1;
  if (drivenFrom) {
    remote.run(lifeline);
  } else {
    runFreely(server, lifeline);
  }
  return EXIT_SUCCESS;
}
