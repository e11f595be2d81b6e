/*
 * Adds the low credit notice to the host, unless its creation failed.
 */
#include "app/Screens.h"
#include "features/account/usercenter/credit/CreditDialogs.h"

namespace screens {

void showCreditLow(engine::Node* host, const std::string& text) {
  if (CreditLowDialog* dialog = CreditLowDialog::create(text, true)) host->addChild(dialog);
}

}  // namespace screens
