/*
 * Opens the hall scene and the hall's views that other scenes borrow: rules, award banner and
 * welfare menus. Makers return a node for the caller to add, while the show functions add it
 * themselves.
 */
#include "app/Screens.h"
#include "hall/AwardLayer.h"
#include "hall/Home.h"
#include "hall/guide/DuelDetailsDialog.h"
#include "hall/guide/InstructionLayer.h"
#include "hall/guide/PrivyInstruction.h"
#include "hall/welfare/MoreWelfare.h"

namespace screens {

void openHall(int mode, int tip, bool animate) {
  // Without a running scene the request is dropped and no hall is built.
  if (engine::stage().scene()) engine::stage().replaceScene(Home::createScene(mode, tip, animate));
}

void showPlayRules(int playType, engine::Node* host) {
  // Built before the host is looked at, since it is shown either way; a null host only changes
  // where.
  InstructionLayer* rules = InstructionLayer::create(playType, false);
  if (host) {
    host->addChild(rules);
  } else {
    showOnScene(rules);
  }
}

namespace {

// At both tables the panel opens below the bar, its box reaching left of the arrow.
MoreWelfare* tableWelfare(int place) {
  constexpr float BoxX = 45;
  MoreWelfare* welfare = MoreWelfare::create(BoxX, 0, false);
  // The place is set before the callers below fill the menu for it. A failed creation passes
  // through them as null.
  if (welfare) welfare->updatePanelView(place);
  return welfare;
}

}  // namespace

WelfareEntry* createTableWelfare() {
  MoreWelfare* welfare = tableWelfare(MoreWelfare::GoujiTable);
  if (welfare) welfare->updateMenuView();
  return welfare;
}

WelfareEntry* createDDZWelfare() {
  MoreWelfare* welfare = tableWelfare(MoreWelfare::DDZTable);
  if (welfare) welfare->updateDDZMenu();
  return welfare;
}

engine::Node* createAwardLayer() { return AwardLayer::create(); }

void showDuelRules(engine::Node* host) {
  if (host) host->addChild(DuelDetailsDialog::create());
}

void showPrivyRules(engine::Node* host) {
  if (host) host->addChild(PrivyInstruction::create());
}

}  // namespace screens
