#pragma once

#include <vector>

#include "records/Horn.h"
#include "ui/View.h"

// One horn on a strip at a table: the strip fades in, the horn's text runs through it, and it fades out and goes. A
// tap opens the horn page of the table's chat.
class HornPop : public Sprite, public EventWrapper {
 public:
  HornPop(const QVHORNINFO& horn, int stripId) : horn_(horn), stripId_(stripId) {}
  static HornPop* create(const QVHORNINFO& horn, int stripId, bool showIcon, int width);
  void onEnter() override;
  void onExit() override;

 private:
  void initView(bool showIcon, int width);
  void onTextShowEnd(int id);

  QVHORNINFO horn_;
  int stripId_;
  RefPtr<Node> line_;
  // The last line has started to roll out, and the strip to fade with it.
  bool leaving_ = false;
};

// The invisible host of the horn strips of a table or of the competition hall: it queues the horns that arrive and
// shows one strip at a time, the newest first. Its id tells its strips from any other's.
class HornPopLayer : public Layer, public EventWrapper {
 public:
  HornPopLayer(Vec2 at, int stripId, std::vector<int> skippedKinds, bool showIcon, int width)
      : at_(at), stripId_(stripId), skippedKinds_(std::move(skippedKinds)), showIcon_(showIcon), width_(width) {}
  static HornPopLayer* create(float x, float y, int stripId, const std::vector<int>& skippedKinds, bool showIcon,
                              int width) {
    return make<HornPopLayer>(Vec2{x, y}, stripId, skippedKinds, showIcon, width);
  }
  void onEnter() override;
  void onExit() override;

  void nextHorn();
  size_t queued() const { return queue_.size(); }

 private:
  void onNewHorn(const QVHORNINFO& horn);
  void onEndHorn(int id);

  Vec2 at_;
  int stripId_;
  std::vector<int> skippedKinds_;
  bool showIcon_;
  int width_;
  std::vector<QVHORNINFO> queue_;
  bool busy_ = false;
};
