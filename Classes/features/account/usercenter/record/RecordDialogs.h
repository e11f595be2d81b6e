#pragma once

#include <cstdint>

#include "ui/dialogs/BaseDialog.h"
#include "util/ModalLayer.h"

// The player's game record: his win rate and the rates of the feats of a hand of Gouji.
class RecordDialog : public util::ModalLayer, public EventWrapper {
 public:
  static RecordDialog* create() {
    auto* dialog = make<RecordDialog>();
    return dialog->init() ? dialog : nullptr;
  }
  bool init();

  // The whole percentage of a in b, halves up; 0 when b is 0.
  static int64_t correctTo2DecimalPlaces(int64_t a, int64_t b);

  void onTouchEnded(const Touch& touch) override;

 private:
  void initView();
  void onMenuCall(int n);

  RefPtr<Node> panel_;
};

// What each figure of the record means. The back key leaves it open.
class RecordHelpDialog : public BaseDialog {
 public:
  static RecordHelpDialog* create() { return build<RecordHelpDialog>(); }

 private:
  void initView() override;
  virtual void initContent();
  void onPressKeyBack() override {}
};
