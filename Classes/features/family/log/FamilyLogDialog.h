#pragma once

#include <string>
#include <vector>

#include "records/Family.h"
#include "ui/dialogs/BaseDialog.h"

namespace engine {
class ScrollView;
}

// One coloured piece of a log entry.
struct QVFAMILYLOGRICHTEXT {
  Color color;
  std::string text;
};

// One record of the family's history: its time, who, and the server's words.
class FamilyLogCell : public Node {
 public:
  static FamilyLogCell* create(const QVFAMILYLOG& log);
  // The pieces of an entry, by its kind.
  static std::vector<QVFAMILYLOGRICHTEXT> getLogRichText(const QVFAMILYLOG& log);

 private:
  void init(const QVFAMILYLOG& log);
};

// "家族日志": every record of the family's history, the last ones in view.
class FamilyLogDialog : public BaseDialog {
 public:
  static FamilyLogDialog* create() { return build<FamilyLogDialog>(); }

  void onEnter() override;

 protected:
  void initView() override;
  virtual void initContent();

 private:
  void resetCellPos();

  RefPtr<engine::ScrollView> scroll_;
  std::vector<RefPtr<FamilyLogCell>> cells_;
  float total_ = 0;
};
