#pragma once

#include <map>
#include <vector>

#include "records/AttachedGame.h"
#include "ui/View.h"

class DownloadProgress;

// The icon buttons of a list of attached games, with a download ring over each, and the events that drive them while
// the list is on the screen. The hall's list and the competition's differ in their picture, their list type and
// their click path.
class AttachedGameIcons : public EventWrapper {
 public:
  struct Look {
    const char* placeholder;
    ATTACHEDGAMETYPE type;
    const char* clickPath;
    bool clickFirst;  // The click sounds before the path is reported.
  };

  AttachedGameIcons(const Look& look, std::vector<QVATTACHEDGAMEINFO> items) : look_(look), items_(std::move(items)) {}

  const std::vector<QVATTACHEDGAMEINFO>& items() const { return items_; }
  MenuItem* createCell(const QVATTACHEDGAMEINFO& game);
  // The size of the placeholder picture.
  Size cellSize() const;

  void listen();
  void setMenuItemEnable(int gameId, bool enabled);
  void updatePercent(int gameId, int percent);
  void setProcessVisible(int gameId, bool visible);

 private:
  void onMenuClick(int gameId);

  Look look_;
  std::vector<QVATTACHEDGAMEINFO> items_;
  std::map<int, RefPtr<DownloadProgress>> progresses_;
  std::map<int, RefPtr<MenuItem>> buttons_;
};

// The "点我开始" bubble that points at the only game of a list.
Node* startTip();
