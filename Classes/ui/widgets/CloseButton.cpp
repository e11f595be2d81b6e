#include "ui/widgets/CloseButton.h"

namespace closing {

MenuItem* button(MenuCallback callback) {
  MenuItem* cross = LabelButton::createClickedGrayButton(CrossPicture, std::move(callback), true);
  if (cross) cross->setName(CrossName);
  return cross;
}

}  // namespace closing
