#include <CLI/CLI.hpp>

#include "Desktop/LargePages.h"
#include "Desktop/Session.h"
#include "Engine/scene/Stage.h"

// The game's main(), which the program calls once it has loaded this library.
extern "C" int runGame(int argc, char** argv) {
  desktop::LaunchOptions options;
  CLI::App command("够级 Gouji: a card game for six players in two teams");
  desktop::addLaunchOptions(command, options);
  command.add_option("LINK", options.link, "A link to open once logged in");
  CLI11_PARSE(command, argc, argv);

  desktop::Session session(options);
  if (!session.start()) return EXIT_FAILURE;
  desktop::moveCodeToLargePagesOnceShown();
  return engine::stage().run() ? EXIT_SUCCESS : EXIT_FAILURE;
}
