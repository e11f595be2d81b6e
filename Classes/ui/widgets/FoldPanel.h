#pragma once

#include <string>
#include <vector>

#include "ui/View.h"

// A fold-out chooser: an arrow that unfolds the list of options other than the chosen one. Choosing is the options'
// callbacks' business, which call select().
class FoldPanel : public Node {
 public:
  // Null unless there is an option and a callback for each.
  static FoldPanel* create(const std::vector<std::string>& captions, const std::vector<MenuCallback>& callbacks,
                           int index);
  FoldPanel(const std::vector<std::string>& captions, const std::vector<MenuCallback>& callbacks)
      : captions_(captions), callbacks_(callbacks) {}
  bool init(int index);

  // An index out of range chooses the first option. Folds.
  void select(int index);
  void fold();
  void unfold();
  bool isUnfolded() const { return foldOut_->isVisible(); }

 private:
  MenuItem* headButton(const std::string& arrow, MenuCallback callback);

  std::vector<std::string> captions_;
  std::vector<MenuCallback> callbacks_;
  RefPtr<MenuItem> unfoldButton_;
  RefPtr<MenuItem> foldButton_;
  RefPtr<Node> foldOut_;
  RefPtr<NineSlice> listBg_;
  RefPtr<Node> list_;
};
