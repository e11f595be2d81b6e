#pragma once

#include "ui/View.h"

namespace engine {
class Progress;
}

// The ring over a game's icon while its package downloads, with the percent in the middle.
class DownloadProgress : public Node {
 public:
  static DownloadProgress* create();
  bool init();

  void setPercent(int percent);
  void setDescribe(const std::string& text);
  void hideProcessTimer();

 private:
  RefPtr<engine::Progress> timer_;
  RefPtr<Label> label_;
};
