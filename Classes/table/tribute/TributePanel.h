#pragma once

#include <string>
#include <vector>

#include "Engine/widget/ScrollView.h"
#include "records/Tribute.h"
#include "ui/View.h"

// The written record of a hand, behind a button in the table's corner: tributes, bought cards, who showed the first
// card, wanted the door or went out, each line with small pictures of its cards. The newest line is at the bottom.
class TributePanel : public Sprite {
 public:
  enum Color : int { Green, White, LightRed };

  TributePanel(std::string buttonPicture, std::string framePicture)
      : buttonPicture_(std::move(buttonPicture)), framePicture_(std::move(framePicture)) {}
  static TributePanel* create(const std::string& buttonPicture, const std::string& framePicture) {
    return build<TributePanel>(buttonPicture, framePicture);
  }
  bool init();

  void setPanelTextFontSize(int size) { fontSize_ = size; }
  void setPanelTextLineWidth(int width) { lineWidth_ = width; }
  // Moves the button away from the panel's origin, in the panel's units; the list still opens from the origin.
  void setButtonOffset(Vec2 offset);

  void callBack();
  void shrinkPanel();
  void runAnimAction();
  // While the record is closed, its new lines are written one a frame, and all that are left when it opens.
  void displayTributeInfo(const QVTRIBUTELIST& list, int color);
  // Makes ahead, off the screen, the lines that are to come: a line written later with the same words in the same
  // colour takes the one made. Making more lets go of those that were not taken.
  void makeAhead(const std::vector<std::pair<QVTRIBUTELIST, int>>& lines);
  void cleanUpPanelInfo();

  bool isOpen() const { return frame_ && frame_->isVisible(); }
  int lineCount() {
    writePendingLines();
    return lineCount_;
  }
  bool scrolls() {
    writePendingLines();
    return list_ && list_->isTouchEnabled();
  }

 private:
  Node* getCardImage(const QVTRIBUTELIST& list, int color);
  RefPtr<Node> lineFor(const QVTRIBUTELIST& list, int color);
  void writeLine(const QVTRIBUTELIST& list, int color);
  void writePendingLine();
  void writePendingLines();

  std::string buttonPicture_;
  std::string framePicture_;
  RefPtr<MenuItem> button_;
  RefPtr<NineSlice> frame_;
  RefPtr<engine::ScrollView> list_;
  RefPtr<Node> container_;
  std::vector<RefPtr<Node>> lines_;
  std::vector<std::pair<QVTRIBUTELIST, int>> pendingLines_;
  struct MadeLine {
    QVTRIBUTELIST list;
    int color;
    RefPtr<Node> node;
  };
  std::vector<MadeLine> madeAhead_;
  int lineCount_ = 0;
  int fontSize_ = 24;
  int lineWidth_ = 340;
  bool animating = false;
};

// The tribute layer of a table: the record panel. The lines of "PREPARE_TRIBUTE_RECORD", which are to come, are made
// ahead for the panel.
class TributeLayer : public Layer, public EventWrapper {
 public:
  static TributeLayer* create() { return build<TributeLayer>(); }
  bool init();

  void onEnter() override;
  void onExit() override;

  TributePanel* panel() const { return panel_; }
  // Where the button stands in the window.
  static Vec2 buttonPosition();

 private:
  void onRecord(const QVTRIBUTELIST& list);
  void onPrepareRecord(const std::vector<QVTRIBUTELIST>& lines);
  void onGameResult();

  RefPtr<TributePanel> panel_;
};
