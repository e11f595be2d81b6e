#pragma once

#include <string>

#include "records/Replay.h"
#include "ui/dialogs/BaseDialog.h"

// "本局摘要": one recorded hand before it is played: its play and place in a series, when it began and ended, the
// player's result, place, beans and score, his marks of the hand and his card-guessing stake, and "播放录像".
class VideoAbstract : public BaseDialog, public EventWrapper {
 public:
  static VideoAbstract* create(const QVPLAYBACKCONFIG& record) { return build<VideoAbstract>(record); }
  explicit VideoAbstract(QVPLAYBACKCONFIG record) : record_(std::move(record)) {}

  void onExit() override;

  // The stake of the hand's card-guessing bet, or empty when its play has none.
  std::string getGuessInfo() const;

 protected:
  void initView() override;
  void initMenu() override;
  virtual void initContent();

 private:
  QVPLAYBACKCONFIG record_;
};
