#pragma once

#include <vector>

#include "ui/View.h"
#include "util/ModalLayer.h"

// The family window of the hall: a banner with the back and help buttons, the tabs 家族纵览, 我的家族 and 成员列表, and
// the page of the chosen tab. A tab asks the family controller for its data; the tab is chosen and its page built when
// the controller has finished, from the family model alone.
class FamilyLayer : public util::ModalLayer, public EventWrapper {
 public:
  // The pages, by the code of the request that brings their data.
  enum Page { Ranking = 13, Mine = 1, Members = 6 };

  static FamilyLayer* create() { return build<FamilyLayer>(); }
  bool init();

  void onEnter() override;
  void onExit() override;

  int currentCode() const { return code_; }

 private:
  void initView();
  MenuItem* createTab(const std::string& caption, int code);
  void onClickTag(int code, const std::string& caption);
  void onClickBack();
  void onClickHelp();
  void onFamilyFinish(int code);
  void select(int code);
  void onUpdateView();
  void doMoveToScene();
  void doBackToScene();

  RefPtr<Node> content_;
  RefPtr<MenuItem> selected_;
  std::vector<RefPtr<MenuItem>> tabs_;
  int code_ = Mine;
  bool moving_ = false;
};
