#pragma once

#include <vector>

#include "records/Horn.h"
#include "ui/View.h"

class SingleLine;

// The strip under the hall's banner that rolls the server-wide horns by, one at a time, the newest waiting one first.
// A tap on it opens the horns.
class ScrollNotice : public Layer, public EventWrapper {
 public:
  static ScrollNotice* create() { return build<ScrollNotice>(); }
  bool init();

  void onEnter() override;
  void onExit() override;

 private:
  void showNext();

  RefPtr<SingleLine> ticker_;
  std::vector<QVHORNINFO> pending_;
  bool showing_ = false;
};
