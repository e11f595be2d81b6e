#pragma once

#include <optional>
#include <vector>

#include "records/MoreGames.h"
#include "ui/View.h"
#include "ui/widgets/WelfareEntry.h"

// The welfare buttons: offers, side games, first charge, attached games, exchange, the weekly question, guess cards
// and secret tasks. One or two stand in a bar; the others fold into a panel that the more-welfare button opens. Which
// buttons there are follows the models, and the panel rebuilds itself whenever one of them announces a change.
class MoreWelfare : public Node, public EventWrapper, public WelfareEntry {
 public:
  enum WelfareType { Hall = 0, GoujiTable = 1, DDZTable = 2 };
  enum ButtonType {
    MagicBean = 1,
    Mammon = 2,
    FirstCharge = 3,
    AttachedGames = 4,
    Exchange = 5,
    TryOut = 6,
    ComeBack = 7,
    Question = 8,
    Experience = 9,
    GuessCards = 10,
    Dozez = 11,
    Rozaze = 12,
    SecretTask = 100,  // Plus the task's index.
  };
  struct Button {
    int type = 0;
    int weight = 0;
    bool operator==(const Button&) const = default;
  };

  MoreWelfare(float boxX, float arrowRotation, bool allInPanel)
      : boxX_(boxX), arrowRotation_(arrowRotation), allInPanel_(allInPanel) {}
  static MoreWelfare* create(float boxX, float arrowRotation, bool allInPanel) {
    return build<MoreWelfare>(boxX, arrowRotation, allInPanel);
  }
  bool init();

  void updatePanelView(int place);
  void updateMenuView();
  void updateDDZMenu() {
    place_ = DDZTable;
    updateMenuView();
  }
  Node* entryNode() override { return this; }
  bool isShowWelfare() const override { return buttonCount_ > 0; }
  bool isPanelVisible() const { return panel_->isVisible(); }
  void magnifyPanel() override;
  void shrinkPanel() override;
  void doAnimation();
  void showPopText(const std::string& text) override;

  // Heaviest first; equal weights keep their order.
  static std::vector<Button> sortedByWeight(std::vector<Button> buttons);
  // Where the k-th button of the hall's panel stands, and the size of a box that holds `count` of them.
  static Vec2 hallSlot(int k);
  static Size hallBoxSize(int count);

  void onEnter() override;
  void onExit() override;

 private:
  std::vector<Button> buttonsOf(int place) const;
  void initPanel();
  void rebuild();
  Node* createItemByType(int type, float x, float y, Node* parent);
  Node* animatedButton(int type, MenuCallback callback) const;
  MenuCallback clickOf(int type);
  void onMoreWelfare();
  void onRozaze();
  void panelShownOrHidden();

  RefPtr<Node> menuNode_;
  RefPtr<Node> panel_;
  RefPtr<Node> popNode_;
  RefPtr<Sprite> arrow_;
  RefPtr<NineSlice> box_;
  engine::InputListener* touchListener_ = nullptr;
  float boxX_;
  float arrowRotation_;
  int place_ = Hall;
  int buttonCount_ = 0;
  bool allInPanel_;
  bool animating_ = false;
  std::vector<SECRETTASK> secretTasks_;
  // Those that the bar was last built with, once it has been.
  std::optional<std::vector<Button>> built_;
};
