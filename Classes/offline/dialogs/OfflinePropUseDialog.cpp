/*
 * Asks whether to use a held prop now, then updates the offline model and closes. The texts and
 * the prop id come from the content record given at creation; a prop other than the card counter
 * closes the box with nothing spent.
 */
#include "offline/dialogs/OfflinePropUseDialog.h"

#include "Engine/core/Store.h"
#include "models/offline/OfflineModel.h"

void OfflinePropUseDialog::initView() {
  initBox({780, 482});
  initTitle(content_.title);
  initMenu();
  initKey();
  initContent();
}

void OfflinePropUseDialog::initContent() {
  // Heights count from the lower edge: in this box of 482 the lines stand at 302 and 242.
  const float height = dialogSize.height;
  Label* first =
      add(container, label(content_.line1, 28)).anchor(anchors::Left).at(80, height - 180).align(Align::Left);
  add(container, label(content_.line2, 28)).anchor(anchors::Left).at(80, first->y() - 60).wrap(620);
  const float middle = dialogSize.width / 2;
  Menu* menu = add(container, menuAtOrigin());
  add(menu,
      LabelButton::create(LabelButtonStyle::Green, "暂不使用", 240, [this](MenuItem* sender) { onClose(sender); }))
      .at(middle - 175, 90);
  add(menu, LabelButton::create(LabelButtonStyle::Gold, "立即使用", 240, [this] { onUse(); })).at(middle + 175, 90);
}

void OfflinePropUseDialog::onUse() {
  playClick();
  if (propId_ == offlineprop::CardCounter) {
    OfflineModel* model = OfflineModel::getInstance();
    // Both flags are set before the write, so saveData runs with the hand already marked.
    model->setMemoryCard(true);
    model->setPropSelected(offlineprop::CardCounter, true);
    // The prop that is paid and the hand that it serves are stored as one, or a restart would lose the counter.
    engine::store().writeTogether([model] {
      model->delProp(offlineprop::CardCounter, 1);
      model->saveData();
    });
    model->updateMemoryCard();
  }
  removeFromParent();
}
