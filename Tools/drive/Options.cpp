/*
 * Declares the command line of the program and writes a set of options back out as one, for the
 * process that the director starts. The two functions must agree: what the second writes, the
 * first has to accept, or the child fails to parse it.
 */
#include "Tools/drive/Options.h"

#include <CLI/CLI.hpp>

namespace drive {

void addOptions(CLI::App& command, Options& options) {
  constexpr const char* Hidden = "";
  desktop::addLaunchOptions(command, options.launch);
  command.add_option("--seed", options.seed, "One seed gives one game (1)")->type_name("N");
  command.add_option("SCRIPT", options.script, "The steps, one a line; standard input by default");
  command.add_flag("--window", options.launch.window, "Draws in a window on $DISPLAY, to measure drawing there");
  command.add_option("--link", options.launch.link, "A link that opened the application, followed once logged in");
  // An empty group keeps an option out of the help text.
  command.add_option("--channel", options.channel)->group(Hidden);
  command.add_option("--clock", options.clockMillis)->group(Hidden);
}

std::vector<std::string> argumentsFor(const Options& options) {
  const desktop::LaunchOptions& launch = options.launch;
  // Drops the fraction: 1280 gives "1280", where the float itself would give "1280.000000".
  const auto whole = [](float number) { return std::to_string(static_cast<int>(number)); };
  // The first entry stands where a program's name does and is not parsed as an option.
  std::vector<std::string> arguments{
      "drive",
      "--data=" + launch.dataFolder,
      "--size=" + whole(launch.size.width) + 'x' + whole(launch.size.height),
      "--seed=" + std::to_string(options.seed),
      "--channel=" + std::to_string(options.channel),
      "--clock=" + std::to_string(options.clockMillis),
  };
  for (const std::string& setting : launch.settings) arguments.push_back("--set=" + setting);
  if (launch.noServer) arguments.push_back("--no-server");
  if (launch.verbose) arguments.push_back("--verbose");
  if (launch.window) arguments.push_back("--window");
  if (!launch.link.empty()) arguments.push_back("--link=" + launch.link);
  // Left out when empty, so that the child's script stays empty too.
  if (!options.script.empty()) arguments.push_back(options.script);
  return arguments;
}

}  // namespace drive
