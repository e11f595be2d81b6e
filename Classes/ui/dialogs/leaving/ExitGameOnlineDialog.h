#pragma once

#include "ui/dialogs/FramedDialog.h"

// Asks before leaving an online room between hands, and tries to keep the player: with what the stay has brought and a
// line of encouragement, or after a loss with a line of comfort.
class ExitGameOnlineDialog : public FramedDialog {
 public:
  // A picture, raised by `offset`, beside a text.
  struct Line {
    std::string icon;
    std::string text;
    int offset = 0;
  };

  explicit ExitGameOnlineDialog(Line afterLoss) : afterLoss_(std::move(afterLoss)) {}
  static ExitGameOnlineDialog* create(const std::string& icon, const std::string& desc, int offset) {
    return build<ExitGameOnlineDialog>(Line{icon, desc, offset});
  }

 private:
  void initView() override;
  void initDetailsLose();
  void initDetailsWin();
  void addFigure(float x, const char* icon, const char* name, int64_t value, const std::string& magnitude);
  void addLine(const Line& line, float y);
  void onShare();
  void enterSceneAnimation() override { BaseDialog::enterSceneAnimation(); }

  Line afterLoss_;
};
