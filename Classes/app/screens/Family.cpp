/*
 * Adds a new family card to the host, if there is one.
 */
#include "app/Screens.h"
#include "features/family/FamilyQuitDialog.h"

namespace screens {

void showFamilyInfo(engine::Node* host) {
  if (host) host->addChild(FamilyInfoDialog::create());
}

}  // namespace screens
