/*
 * Declares a face picker that is the data source of its own page view: the view asks it for the
 * number of cells and for each cell by index. As cells_ holds one tab at a time, an index is valid
 * only until the next switch.
 */
#pragma once

#include <memory>
#include <vector>

#include "ui/View.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/scroll/PageScrollView.h"
#include "ui/widgets/TabBanner.h"
#include "util/ModalLayer.h"

// The built-in head pictures: the common faces on one tab and the members' on the other. The cells themselves check
// that a member face is the player's to take.
class SetFaceDialog : public util::ModalLayer, public EventWrapper, public PageScrollViewDataSource {
 public:
  // The values are also the tab indices in the strip, so they must follow the order of its
  // captions.
  enum Type { Common = 0, Member = 1 };

  static SetFaceDialog* create() { return create(Member); }
  static SetFaceDialog* create(int type) {
    auto* dialog = make<SetFaceDialog>();
    return dialog->init(type) ? dialog : nullptr;
  }
  virtual bool init(int type);

  void displayTag(int type);
  int shownTab() const { return shown_; }

  // cells_ keeps the ownership; the view gets a plain pointer, and an index out of range throws.
  PageScrollViewCell* pageCellAtIndex(PageScrollView*, int index) override { return cells_.at(index); }
  int numberOfCellsInPageScrollView(PageScrollView*) override { return static_cast<int>(cells_.size()); }

  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 private:
  void initContainer();
  void SetMenuItem();
  void initCommonLayer();
  void initVIPLayer();
  void fillLayer(Node* layer, const std::vector<int>& ids, int firstYearId);
  void onTouchTab(int type);
  void onCloseDialog() { removeFromParent(); }
  void onFaceRefused(const Value& refusal);

  RefPtr<Node> panel_;
  RefPtr<Node> commonLayer_;
  RefPtr<Node> memberLayer_;
  RefPtr<Node> top_;
  std::unique_ptr<TabStrip> tabs_;
  std::vector<RefPtr<PageScrollViewCell>> cells_;
  // Stays -1 until displayTag accepts a type.
  int shown_ = -1;
};
