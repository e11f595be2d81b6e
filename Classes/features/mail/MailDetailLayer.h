#pragma once

#include <string>

#include "records/InnerLink.h"
#include "records/Mail.h"
#include "ui/dialogs/BaseDialog.h"

class PropPane;

// One mail: its title, its body, which scrolls when long, its attachments, and one button whose caption and action
// follow from the mail. Closing it brings the mail list back.
class MailDetailLayer : public BaseDialog, public EventWrapper {
 public:
  // What the button does.
  enum Button { Close = 0, Claim = 1, OpenAddress = 2, FollowLink = 3 };
  // The values of a mail's type.
  enum Kind { WebLinkMail = 1, InnerLinkMail = 2 };

  explicit MailDetailLayer(QVMAIL mail);
  static MailDetailLayer* create(const QVMAIL& mail) { return build<MailDetailLayer>(mail); }

  // The inner link that a mail's extra text holds in Base64. A text that is empty, too long or not such a link gives
  // a link of type 0.
  static QVINNERLINK innerLinkOf(const std::string& extra);
  // The caption, the look and the action of the mail's button.
  struct ButtonConfig {
    std::string caption;
    LabelButtonStyle style;
    Button action;
    bool enabled;
  };
  static ButtonConfig getButtonConfig(const QVMAIL& mail);

  void onEnter() override;
  void onExit() override;

 protected:
  void initView() override;
  void initMenu() override;
  void onTouchBlank() override {}
  void onClose(MenuItem* sender) override;

 private:
  void initContent();
  void initAttaches();
  void updateMenu();
  void onButton(Button action);
  void onInnerLink();
  void onMailAttach(const std::string& id);

  QVMAIL mail_;
  QVINNERLINK link_;
  Color textColor_ = colors::White;
  RefPtr<Node> buttonHolder_;
  RefPtr<PropPane> attaches_;
};
