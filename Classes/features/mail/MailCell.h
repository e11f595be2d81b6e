#pragma once

#include <string>

#include "Engine/widget/TableView.h"
#include "records/Mail.h"
#include "ui/View.h"

// One row of the mailbox: the sender's icon, the title, the days until the mail goes, and the button to its detail.
class MailCell : public engine::TableViewCell, public EventWrapper {
 public:
  static constexpr Size CellSize{814, 127};

  static MailCell* create(const QVMAIL& mail);
  virtual bool init(const QVMAIL& mail);

  void update(const QVMAIL& mail);
  const QVMAIL& mail() const { return mail_; }

  // "即将删除", or "3天后删除" with three days left.
  static std::string expiryText(int daysLeft);
  static std::string getIconFile(int64_t fromid);

 private:
  void initView();
  void onOpen();

  QVMAIL mail_;
  RefPtr<Node> icon_;
  RefPtr<Label> title_;
  RefPtr<Label> expiry_;
  RefPtr<Node> button_;
};
