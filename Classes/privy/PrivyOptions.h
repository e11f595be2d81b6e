#pragma once

#include <string>
#include <vector>

#include "records/Unset.h"
#include "ui/View.h"

// One choice of an option: what it sets, and its words.
struct QVSELECTINFO {
  int value = 0;
  std::string text;
};

// The looks of the creation dialog's choices.
namespace SelectItem {
// A picture (or none), a mark over it (or none) and the text beside it.
Node* createNode(const std::string& picture, const std::string& mark, const std::string& text, Color color);
// The panel entry's selected look.
Node* createBgNode(const std::string& text);
// A panel entry: unselected when normal or pressed, selected when disabled.
MenuItem* create(const std::string& text, MenuCallback callback);
}  // namespace SelectItem

// A titled grid of choices, of which one is chosen; each change is told as "UPDATE_SELECT_PANEL" {type, value}.
class SelectPanel : public Node, public EventWrapper {
 public:
  static SelectPanel* create(int type, const std::string& title, const std::vector<QVSELECTINFO>& entries);
  SelectPanel(int type, const std::string& title);

  // Replaces the entries and chooses the first.
  void updateInfos(const std::vector<QVSELECTINFO>& entries);
  int getValue() const { return value_; }
  // The panel's size for so many entries.
  static Size sizeFor(size_t count);

 private:
  void onClickValue(MenuItem* item, int value, bool sound);

  int type_ = Unset;
  int value_ = Unset;
  Label* title_ = nullptr;
  Node* items_ = nullptr;
  MenuItem* selected_ = nullptr;
};

// A rule's options in one row, of which one is chosen; each change is told as "UPDATE_SELECT_RULE" {type, value}.
class RadioButton : public Node, public EventWrapper {
 public:
  static RadioButton* create(int ruleId, const std::vector<QVSELECTINFO>& options, int current, bool modifiable);
  RadioButton(int ruleId, const std::vector<QVSELECTINFO>& options, int current, bool modifiable);
  int getValue() const { return value_; }

 private:
  void onClickValue(MenuItem* item, int value, bool sound);

  int ruleId_ = Unset;
  int value_ = Unset;
  MenuItem* selected_ = nullptr;
};

// A rule of two options as one tick box; a change is told as "UPDATE_SELECT_RULE" {type, value}.
class CheckBox : public Node, public EventWrapper {
 public:
  static CheckBox* create(int ruleId, const std::string& text, int unticked, int ticked, int current, bool modifiable);
  CheckBox(int ruleId, const std::string& text, int unticked, int ticked, int current, bool modifiable);
  int getValue() const { return value_; }
  static constexpr float Width = 200;

 private:
  void onClickValue(int value, bool sound);

  int ruleId_ = Unset;
  int value_ = 0;
  int unticked_ = 0;
  int ticked_ = 0;
  MenuItem* untickedItem_ = nullptr;
  MenuItem* tickedItem_ = nullptr;
};
