/*
 * Puts two buttons on one spot, one visible at a time; a press swaps them, switches the masking
 * and sets the text again.
 */
#include "features/account/verify/PasswordEyes.h"

#include "ui/widgets/LabelButton.h"

void addPasswordEyes(Node* parent, Vec2 at, engine::EditBox* box, const std::string& password) {
  MenuItem* show = LabelButton::createClickedGrayButton("login/icon_show.png", {});
  MenuItem* hide = LabelButton::createClickedGrayButton("login/icon_hide.png", {});
  // `password` is captured by reference, so a press uses the text as it is then.
  const auto shown = [show, hide, box, &password](bool clear) {
    return [show, hide, box, &password, clear] {
      playClick();
      show->setVisible(!clear);
      hide->setVisible(clear);
      box->setPassword(!clear);
      box->setText(password);
    };
  };
  show->setCallback(shown(true));
  hide->setCallback(shown(false));
  add(parent, show).at(at);
  add(parent, hide).at(at).hidden();
}
