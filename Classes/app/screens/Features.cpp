#include "app/Screens.h"
#include "features/settings/SetBtnLayer.h"

namespace screens {

void showTableSettings(engine::Node* host) {
  if (host) host->addChild(build<SetBtnLayer>());
}

}  // namespace screens
