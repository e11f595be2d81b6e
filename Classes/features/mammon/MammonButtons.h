#pragma once

#include "ui/View.h"
#include "ui/widgets/MammonResultEntry.h"

// Mammon's entry among a table's welfare buttons: how far the deposit has come towards the first grade's cost. It
// opens the kept draw when that was closed into it, and asks for the configuration otherwise.
class MammonButton : public Node, public EventWrapper {
 public:
  static MammonButton* create() { return build<MammonButton>(); }
  bool init();
  void onExit() override;

  void updateView(int deposit, int cost);

 private:
  Node* createBottomNode(int deposit, int cost) const;
  void onClick();

  RefPtr<MenuItem> button_;
  RefPtr<Sprite> outlines_[2];
  RefPtr<Node> holders_[2];
};

// The button of a result screen that deposits the beans won in the hand. It shows the deposit's progress; after a
// deposit it is disabled, and a press then opens the draw.
class MammonResult : public Node, public EventWrapper, public MammonResultEntry {
 public:
  MammonResult(int win, Node* host) : win_(win), host_(host) {}
  static MammonResult* create(int win, Node* host) { return build<MammonResult>(win, host); }
  bool init();

  Node* entryNode() override { return this; }
  void updateView(int deposit, int cost) override;
  void setEnable(bool enabled) override;
  bool isEnabled() const { return enabled_; }
  void onClick();

 private:
  bool onTouchBegan(const Touch& touch);
  void onTouchEnded(const Touch& touch);

  int win_ = 0;
  Node* host_ = nullptr;  // The result screen, which outlives this.
  float leastBar_ = 0;
  RefPtr<Sprite> icon_;
  RefPtr<NineSlice> bar_;
  RefPtr<Sprite> prompt_;
  bool enabled_ = true;
};
