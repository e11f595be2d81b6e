/*
 * Reads the command line and hands the work to one of two jobs: bringing a package up to date from
 * its catalogue, or laying finished pictures out on a contact sheet. The flag decides what the two
 * positional paths mean.
 */
#include <CLI/CLI.hpp>
#include <exception>
#include <iostream>

#include "catalogue/Catalogue.h"
#include "making/ContactSheet.h"
#include "making/Package.h"

int main(int argc, char** argv) {
  CLI::App command("Makes the game's pictures, animations and sounds from their catalogue.");
  std::string from, to, sources, filter;
  bool contactSheet = false;
  command.add_option("FOLDER", from, "The catalogue; with --contact-sheet, a folder of made pictures")
      ->required()
      ->check(CLI::ExistingDirectory);
  command.add_option("OUT", to, "The package's folder; with --contact-sheet, the PNG file to write")->required();
  command.add_option("--sources", sources, "This tool's sources: what a changed painter made is made again");
  command.add_flag("--contact-sheet", contactSheet, "Show the pictures below FOLDER side by side");
  command.add_option("--only", filter, "With --contact-sheet: a regular expression that the paths must contain");
  // This macro returns from main by itself when the arguments are wrong or only help was asked
  // for.
  CLI11_PARSE(command, argc, argv);

  // Failures below arrive as exceptions; they end as one line on the error stream and exit code 1.
  try {
    if (contactSheet) {
      paint::makeContactSheet(from, filter, to);
    } else {
      paint::updatePackage(paint::readCatalogue(from), sources, to);
    }
    return 0;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
