#pragma once

#include <memory>

#include "Desktop/LocalServerProcess.h"
#include "Tools/drive/AppProcess.h"

namespace drive {

// Reads the script and owns what outlives a `restart`: the data folder and the local server.
// The steps that act on the screen it passes to the application's
// process, where the Pilot performs them.
class Director {
 public:
  explicit Director(Options options) : options_(std::move(options)) {}
  ~Director();

  // False, after saying where and why, when the script did not run through.
  bool run();

 private:
  void perform(const Step& step);
  AppProcess& app();
  Options prepareLaunch();

  void setOptions(const std::string& line);
  void restart(const std::string&);
  void checkNoFile(const std::string& pattern);

  Options options_;
  std::string temporaryFolder_;
  std::optional<desktop::LocalServerProcess> server_;
  std::unique_ptr<AppProcess> app_;
};

}  // namespace drive
