#pragma once

#include <string>

#include "Engine/widget/EditBox.h"
#include "records/Family.h"
#include "ui/View.h"
#include "ui/dialogs/KeyboardCallBack.h"
#include "util/ModalLayer.h"

// "兑换": how many of one shop prop to buy for copper. The count is set by minus, plus and "最大", or typed; the button
// shows what it costs and checks the stock and the copper before it sends.
class FamilyPropExchange : public util::ModalLayer,
                           public engine::EditBoxDelegate,
                           public EventWrapper,
                           public KeyboardCallBack {
 public:
  enum Tag { Plus = 1, Minus = 2, Most = 3, Exchange = 4 };

  explicit FamilyPropExchange(const QVFAMILYSHOPITEM& item) : KeyboardCallBack(this), item_(item) {}
  static FamilyPropExchange* create(const QVFAMILYSHOPITEM& item) { return build<FamilyPropExchange>(item); }

  bool init();
  void onEnter() override;

  void editBoxEditingDidBegin(engine::EditBox* box) override;
  void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
  void editBoxReturn(engine::EditBox* box) override;
  void editBoxEditingDidEnd(engine::EditBox* box) override;

 private:
  void initView();
  void updateButton();
  Node* createButtonNode(uint64_t total);
  Node* getMenuItemSprite(Tag kind, Size size);
  void updateEditBox(const std::string& text, bool fromButton);
  void updateEditBoxInput(const std::string& text);
  void resizeBox(float width);
  void onMenuCall(Tag tag);
  void exchange();

  QVFAMILYSHOPITEM item_;
  RefPtr<Node> container_;
  RefPtr<engine::EditBox> box_;
  RefPtr<Label> count_;
  RefPtr<MenuItem> exchangeButton_;
};
