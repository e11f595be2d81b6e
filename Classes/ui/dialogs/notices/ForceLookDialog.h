#pragma once

#include "records/Dialog.h"
#include "ui/dialogs/FramedDialog.h"

// A notice that the player must answer before going on. Confirming it keeps the chat notice away for a week.
class ForceLookDialog : public FramedDialog {
 public:
  explicit ForceLookDialog(const FORCELOOKTIP& notice) : notice_(notice) {}
  static ForceLookDialog* create(const FORCELOOKTIP& notice) { return build<ForceLookDialog>(notice); }

 private:
  void initView() override;
  void initCheckBox();
  void enterSceneAnimation() override { fadeInBox(); }
  void answer(const std::string& event);

  FORCELOOKTIP notice_;
  RefPtr<Sprite> tick_;  // Null without a check box.
};
