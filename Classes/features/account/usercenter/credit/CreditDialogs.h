#pragma once

#include <string>

#include "records/User.h"
#include "ui/dialogs/BaseDialog.h"

namespace engine {
class ScrollView;
}

// The history of the player's credit score: a table of the date, the change, the score after it and the reason.
class CreditRecordDialog : public BaseDialog, public EventWrapper {
 public:
  explicit CreditRecordDialog(QVCREDITRECORD record) : record_(std::move(record)) {}
  static CreditRecordDialog* create(const QVCREDITRECORD& record) { return build<CreditRecordDialog>(record); }

  // One row, 810 wide; a long reason wraps and makes it higher.
  static Node* createItemNode(const std::string& date, const std::string& change, const std::string& score,
                              const std::string& reason, bool wrap);

 private:
  void initView() override;
  void initItems();

  QVCREDITRECORD record_;
  RefPtr<engine::ScrollView> scroll_;
};

// The rules of the credit score: a picture from the server, which scrolls when it is taller than the view.
class CreditRuleDialog : public BaseDialog {
 public:
  explicit CreditRuleDialog(std::string url) : url_(std::move(url)) {}
  static CreditRuleDialog* create(const std::string& url) { return build<CreditRuleDialog>(url); }

  bool onTouchBegan(const Touch& touch) override;

 private:
  void initView() override;
  void measurePicture();

  std::string url_;
  RefPtr<engine::ScrollView> scroll_;
  RefPtr<Node> content_;
  RefPtr<Sprite> picture_;
  float pictureHeight_ = 0;
};

// An action refused for a low credit score. In the hall its button leads to the credit tab; at a table it only closes.
class CreditLowDialog : public BaseDialog, public EventWrapper {
 public:
  CreditLowDialog(std::string text, bool onlyClose) : text_(std::move(text)), onlyClose_(onlyClose) {}
  static CreditLowDialog* create(const std::string& text, bool onlyClose) {
    return build<CreditLowDialog>(text, onlyClose);
  }

 private:
  void initView() override;
  void onConfirm();

  std::string text_;
  bool onlyClose_;
};
