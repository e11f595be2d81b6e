#pragma once

// The options of the table's menu. Menu events carry them as integers, and the menu's items as their tags.
enum MENU_OPTION : int {
  kMenuExitGame,
  kMenuExitPrivy,
  kMenuSetting,
  kMenuPlayMethod,
  kMenuChangeTable,
  kMenuTakeOver,
  kMenuStandUp,
  kMenuFriend,
};
