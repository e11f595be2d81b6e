#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/View.h"
#include "util/ModalLayer.h"

// One row of a picture page: a picture, and how far the next one overlaps it.
struct HelpContentLayoutInfo {
  std::string picture;
  float overlap = 0;
};

// The help: three tabs over the whole window, the rules of each play type, the score levels, and about and feedback.
// Holding the channel label for ten seconds opens the developer server dialog; ten quick taps on it end review mode.
class HelpLayer : public util::ModalLayer, public EventWrapper {
 public:
  enum Tab { Rules = 0, Scores = 1, About = 2, TabCount };

  bool init();
  void onExit() override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

  void displayTagContent(int tab);
  int selectedTab() const { return selected_; }

 private:
  void initView();
  void initContents();
  Node* createRuleAndScoreLayer(const std::vector<HelpContentLayoutInfo>& rows, Size area);
  Node* createAboutLayer();
  Node* createSpriteWithLabel(const std::string& text, Color color, Size size);
  void onMenuBack();
  void doMoveToScene();
  void doBackToScene();
  void delayTime();
  void checkReview();

  int selected_ = Rules;
  RefPtr<Node> frame_;
  std::vector<RefPtr<MenuItem>> tabs_;
  std::vector<RefPtr<Node>> contents_;
  RefPtr<Layer> contentLayer_;
  RefPtr<Node> channelHotspot_;
  bool closing_ = false;
  bool holding_ = false;
  int tapCount_ = 0;
  int64_t lastTapMs_ = 0;
};
