/*
 * Shows the error text under the standard heading, with one picture button that calls the
 * inherited onMenuCall().
 */
#include "ui/dialogs/notices/CmpeErrorDialog.h"

void CmpeErrorDialog::initView() {
  initFrame({660, 420});
  initHeading();
  add(box, fittedLabel(text_)).at(0, 20);
  add(box, LabelButton::createImageBtn(
               "button/btn_cmpe_blue.png", "txt/txt_cmpe_yes.png", [this] { onMenuCall(); }, 200, 0))
      .at(0, -105);
}
