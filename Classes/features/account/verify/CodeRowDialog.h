#pragma once

#include "ui/dialogs/BaseEditDialog.h"

class CodeButton;

// An edit dialog with a code row: the 验证码 box and, beside it, the get-code button.
class CodeRowDialog : public BaseEditDialog {
 protected:
  // The box, tagged `tag`, by its left edge at (x, y); the button at the same height. `ask` runs on a press, and
  // `endsOnFailure` is CodeButton's.
  CodeButton* addCodeRow(float x, float y, int tag, bool endsOnFailure, MenuCallback ask);
};
