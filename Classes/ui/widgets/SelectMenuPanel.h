#pragma once

#include <map>
#include <string>
#include <vector>

#include "records/SelectMenu.h"
#include "ui/View.h"

// A small panel of choices that slides out of a window above or below its anchor, and back after a choice or a tap
// outside it. Either a stack of text buttons, each with an optional count, or a row of picture buttons with captions.
// The choice is the caller's event with the item's id; a tap outside sends it with Unset. A second event, when
// named, tells that the panel has closed.
class SelectMenuPanel : public Sprite, public EventWrapper {
 public:
  static SelectMenuPanel* create() { return build<SelectMenuPanel>(); }
  bool init();

  void updateSelectInfo(const QVSELECTMENUOBJ& menu, const std::string& selectEvent, const std::string& closedEvent);
  void updateSelectImgInfo(const QVSELECTIMGMENUOBJ& menu, const std::string& selectEvent,
                           const std::string& closedEvent);
  // The pointer, on the sliding panel.
  void initTriangleView(float rotation, Vec2 anchor, Vec2 position);
  void setBgOpacity(float fraction);

  bool isPanelVisible() const { return panelBg_ && panelBg_->isVisible(); }
  // Folded, it takes no touch: it only listens for one that would fold it.
  bool reactsToTouch() const override { return isPanelVisible(); }
  float panelHeight() const { return panelSize_.height; }
  // Shown and not already sliding back.
  bool isOpen() const { return isPanelVisible() && !closing_; }
  void magnifyPanel();
  void shrinkPanel();
  void doAnimation();
  void dispatchSelectEvent(int id);

  bool getAnimTop() const { return animTop_; }
  void setAnimTop(bool top) { animTop_ = top; }
  // The "new" mark of the settings follows whether an update is waiting.
  void updateSetNewStatus();

  void onEnter() override;
  void onExit() override;

 private:
  void rebuildWindow(Size clipSize, Size panelSize);
  void initMenuLayer(const QVSELECTMENUOBJ& menu);
  void initIMGMenuLayer(const QVSELECTIMGMENUOBJ& menu);
  void choose(int id);
  float restingY() const { return hasTriangle_ ? 15 : 0; }
  float hiddenY() const { return animTop_ ? panelSize_.height : -panelSize_.height; }

  RefPtr<Node> root_;
  RefPtr<Node> clipView_;
  RefPtr<NineSlice> panelBg_;
  RefPtr<Sprite> triangle_;
  Size clipSize_;
  Size panelSize_;
  bool hasTriangle_ = false;
  bool closing_ = false;
  bool animTop_ = false;
  engine::InputListener* touchListener_ = nullptr;
  std::string selectEvent_;
  std::string closedEvent_;
  std::map<int, RefPtr<Sprite>> newMarkById_;
};
