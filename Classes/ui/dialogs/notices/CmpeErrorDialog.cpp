#include "ui/dialogs/notices/CmpeErrorDialog.h"

void CmpeErrorDialog::initView() {
  constexpr Color Brown{136, 67, 1};
  initFrame({660, 420}, wideScale(), "bg/bg_cmpe_apply.png");
  add(box, label("提示", 36)).at(0, 142).color(Brown);
  add(box, sprite("bg/bg_line.png")).at(0, 115).scale(520.f / 570, 1);
  add(box, fittedLabel(text_)).at(0, 20).color(Brown);
  add(box, LabelButton::createImageBtn(
               "button/btn_cmpe_blue.png", "txt/txt_cmpe_yes.png", [this] { onMenuCall(); }, 200, 0))
      .at(0, -105);
}
