#pragma once

#include <string>

#include "ui/View.h"
#include "util/ModalLayer.h"

// The facts of one's own replayed hand, and a button that copies them with the replay's identification code, for
// customer service or another player.
class CopyReportInfoLayer : public util::ModalLayer, public EventWrapper {
 public:
  static CopyReportInfoLayer* create() { return build<CopyReportInfoLayer>(); }
  bool init();

  // The copied text: four lines, five with a tribute series.
  std::string reportText() const;

 private:
  void initPanel();

  std::string userLine_;
  std::string replayNumber_;
  std::string replayTime_;
  std::string tributeLine_;
};
