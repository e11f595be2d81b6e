#pragma once

#include <map>

#include "ui/View.h"
#include "util/ModalLayer.h"

class MoneyCom;

// The welfare page of the hall: three tabs over the whole window, the game tasks, the member tasks and the free
// beans, with the player's beans in the banner. It slides up from below, and back down when it closes.
class TaskScene : public util::ModalLayer, public EventWrapper {
 public:
  enum Tab { GameTasks = 0, MemberTasks = 2, FreeBeans = 6 };

  static TaskScene* create() { return build<TaskScene>(); }
  bool init();

  void displayTagContent(int tab);
  int selectedTab() const { return selected_; }

  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(const Touch&) override { return true; }
  void onTouchMoved(const Touch&) override {}
  void onTouchEnded(const Touch&) override {}

 private:
  void initView();
  void initContents() {}
  MenuItem* createTab(int tab, float width);
  void onMenuCall(int tab, const std::string& name);
  Node* generateTagContent(int tab);
  void onTaskFinish(int code);
  void updateMoney();
  void doBackToScene();

  RefPtr<NineSlice> frame_;
  RefPtr<Node> content_;
  MenuItem* selectedButton_ = nullptr;
  int selected_ = -1;
  RefPtr<MoneyCom> money_;
  std::map<int, RefPtr<MenuItem>> buttons_;
};
