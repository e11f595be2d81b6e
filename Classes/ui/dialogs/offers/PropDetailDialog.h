#pragma once

#include "records/Shop.h"
#include "ui/dialogs/BaseDialog.h"

// What a shop item holds: a cell for each prop it contains, with its picture and count, three to a row. Six fit at
// once; more make the list taller and let it scroll.
class PropDetailDialog : public BaseDialog, public EventWrapper {
 public:
  static constexpr float CellWidth = 170;
  static constexpr float CellHeight = 150;

  explicit PropDetailDialog(const QVSHOPITEMINFO& item) : item_(item) {}
  static PropDetailDialog* create(const QVSHOPITEMINFO& item) { return build<PropDetailDialog>(item); }

  // One cell: the prop's picture over its count.
  static Node* createProp(int64_t count, int id);

 protected:
  void initView() override;

 private:
  void updateProps();

  QVSHOPITEMINFO item_;
};
