#include <sys/prctl.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "Desktop/LargePages.h"
#include "Desktop/Restart.h"
#include "Tools/drive/Director.h"
#include "Tools/drive/Pilot.h"

// The program runs twice: as the director that reads the script, and as the application's process that it starts.
int main(int argc, char** argv) {
  desktop::restartWithLargePages(argv);
  desktop::moveCodeToLargePages();
  drive::Options options;
  CLI::App command("Plays the application by a script, with no screen; see Tools/drive/README.md");
  drive::addOptions(command, options);
  CLI11_PARSE(command, argc, argv);

  if (options.channel < 0) return drive::Director(options).run() ? EXIT_SUCCESS : EXIT_FAILURE;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  return drive::Pilot(options).serve() ? EXIT_SUCCESS : EXIT_FAILURE;
}
