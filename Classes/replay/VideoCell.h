#pragma once

#include "Engine/widget/TableView.h"
#include "records/Replay.h"
#include "ui/View.h"

// One recorded hand in the list: its result, play and room, its place in a tribute series, when it was played, what
// it won or lost, its props and marks.
class VideoCell : public engine::TableViewCell, public EventWrapper {
 public:
  static constexpr Size CellSize{800, 106};
  // The child that shows the row pressed.
  static constexpr int PressedTag = 1;

  void setData(const QVPLAYBACKCONFIG& record);
  QVPLAYBACKCONFIG getData() const { return record_; }

  // "+12" or "-3", and above 10000 as money text.
  static std::string changeText(int change);

 protected:
  virtual void drawVideoItem();

 private:
  QVPLAYBACKCONFIG record_;
};
