#pragma once

#include <vector>

#include "offline/OfflinePopup.h"
#include "records/Offline.h"

// The page of offline props, in two forms: the choice of props before a hand, which ends with "开始游戏", and the
// player's props, where a tap buys one.
class OfflinePropLayer : public OfflinePopup {
 public:
  // Where the page was opened.
  enum Mode { FromHall = 0, FromTable = 1 };

  static OfflinePropLayer* create(int mode);
  static OfflinePropLayer* createMyProps(int mode);

  bool init(int mode);
  bool initMyProps(int mode);

 private:
  // The box, the title, the dark panel and the coins. True when the props take two rows.
  bool initFrame(const std::string& title, std::size_t count);
  Vec2 tileCorner(std::size_t index) const;
  // Over the props, when there is room for it.
  void addHint(const std::string& text);
  // The tile of a prop, behind the menu. Gives its middle, where the prop's buttons go.
  Vec2 addTile(const QVOFFLINEPROP& prop, std::size_t index);
  MenuItem* addItem(const QVOFFLINEPROP& prop, Vec2 middle, bool selected, MenuCallback action);
  void addHelp(const QVOFFLINEPROP& prop, std::size_t index);
  static MenuItem* createPropItem(const QVOFFLINEPROP& prop, bool selected, MenuCallback action);
  static Node* propImage(int id, bool framed);

  void onProp(MenuItem* item);
  void onStart();

  int mode_ = FromHall;
  bool large_ = false;
  RefPtr<Node> panel_;
  RefPtr<Menu> menu_;
};
