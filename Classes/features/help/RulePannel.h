#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ui/View.h"

namespace engine {
class ScrollView;
}

// The rules tab of the help: the play types down the left, and the chosen one's rule pictures on the right.
class RulePannel : public Node {
 public:
  enum RULETYPE { General = 0, DoubleKill, KaiDian, TouKe, Classic, Qingdao, SixDecks, TypeCount };

  // The menu from the bottom up, and the pictures of each type from the bottom up.
  static const std::vector<std::pair<std::string, int>>& playMenus();
  static const std::vector<std::string>& ruleFiles(int type);

  bool init();
  // Back to the top of both lists.
  void resetView();
  int chosenType() const { return type_; }
  void onPlayMenuClick(int type);

 private:
  void initView();
  void initMenu();
  void initBG();
  void updateView();
  Node* getItemSprite() const;
  MenuItem* createPlayTypeMenu(const std::string& name, int type);

  int type_ = General;
  RefPtr<engine::ScrollView> pictureView_;
  RefPtr<engine::ScrollView> menuView_;
  std::vector<RefPtr<MenuItem>> buttons_;
  float margin_ = 0;
};
