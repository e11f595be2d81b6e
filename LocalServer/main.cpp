#include <poll.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "Engine/core/Files.h"
#include "Engine/core/Log.h"
#include "LocalServer/web/WebServer.h"

int main(int argc, char** argv) {
  std::string dataFolder = "gouji-server-data";
  int webPort = 0;
  bool asChild = false;
  CLI::App command("A local server for Gouji: one player and five computer seats. It prints its web address.");
  command.add_option("--data", dataFolder, "Where the accounts are kept")->type_name("DIR")->capture_default_str();
  command.add_option("--port", webPort, "The web port; any free one by default")->check(CLI::Range(0, 65535));
  command.add_flag("--child", asChild, "Ends when the standard input does");
  command.footer("GOUJI_CONFIG_KEY in the environment is the client's config_key setting.");
  CLI11_PARSE(command, argc, argv);
  std::signal(SIGPIPE, SIG_IGN);

  server::World world;
  if (const char* key = std::getenv("GOUJI_CONFIG_KEY")) world.configKey = key;
  if (!engine::files::makeFolder(dataFolder) || !world.accounts.open(dataFolder + "/accounts.db")) {
    engine::log::error("cannot keep the accounts in %s", dataFolder.c_str());
    return EXIT_FAILURE;
  }
  server::WebServer web(world);
  if (!web.start(webPort)) {
    engine::log::error("cannot listen on port %d", webPort);
    return EXIT_FAILURE;
  }
  std::cout << world.webAddress << std::endl;

  pollfd parent{.fd = asChild ? STDIN_FILENO : -1, .events = POLLIN};
  while (poll(&parent, 1, -1) < 0) continue;
  return EXIT_SUCCESS;
}
