#pragma once

#include "controllers/BaseController.h"
#include "records/MenuOption.h"
#include "util/TimeTick.h"

// Decides which options the online table's menu offers and which of them can be tapped, and turns a tap into the event
// that does the work.
class MenuOptionController : public BaseController, public TimeTick {
 public:
  MenuOptionController();

 private:
  // An option that the table switches on and off, and that may have to rest after use.
  struct Switch {
    MENU_OPTION option;
    bool enabled = false;
    bool cooling = false;

    void announce() const;
    void endCooling();
  };

  void onGameMenuCreate();
  void onGameMenuReset();
  void onMenuOptionClick(MENU_OPTION option);
  void onMenuOptionEnable(MENU_OPTION option, bool enabled);
  void onMenuOptionCool(MENU_OPTION option);

  void changeTable();
  void takeOver();
  void coolChangeTable();
  void onDelayEndChangeTable() { changeTable_.endCooling(); }
  void onDelayEndTakeover() { takeOver_.endCooling(); }

  Switch changeTable_{kMenuChangeTable};
  Switch takeOver_{kMenuTakeOver};
  Switch standUp_{kMenuStandUp};
};
