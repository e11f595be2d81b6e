#pragma once

#include <string>

#include "models/rewards/TaskModel.h"
#include "ui/View.h"

// The task button of an online table, and the panel that grows out of it with the day's game tasks, their rewards
// and how far each has come. It only shows them; a touch outside closes it and still reaches the table.
class GameTaskLayer : public Layer, public EventWrapper {
 public:
  static GameTaskLayer* create() { return build<GameTaskLayer>(); }
  bool init();

  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(const Touch&) override { return true; }
  void onTouchEnded(const Touch& touch) override;

  bool isShown() const { return shown_; }
  // "，已完成2局，还差3局。", or "，已完成。" once nothing remains.
  static std::string progressText(int num, int total);

 private:
  void initView();
  void initPanelContent();
  Node* createLine(const TaskProfile& task);
  void menuCall();
  void show(bool open);

  RefPtr<NineSlice> panel_;
  RefPtr<Node> content_;
  RefPtr<MenuItem> button_;
  RefPtr<Menu> menu_;
  Vec2 panelAt_;
  Vec2 buttonAt_;
  Size panelSize_;
  bool shown_ = false;
  bool running_ = false;
};
