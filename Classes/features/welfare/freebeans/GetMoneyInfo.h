#pragma once

#include <string>
#include <vector>

#include "Engine/core/Geometry.h"

// One row of the free-bean list. `type` is also its button's tag, and names what the button does.
struct GetMoneyInfo {
  std::string icon;
  std::string title;
  std::string desc;
  engine::Color descColor{20, 188, 155};
  std::string buttonText;
  std::string extra;  // Drawn in yellow after the description.
  int type = 0;
  int id = 0;  // Of the free-money offer.
};

namespace freebeans {

// The kinds of row.
enum Type {
  Upgrade = 0,
  Bind = 1,
  InviteCode = 2,
  SignIn = 3,
  Share = 4,
  Charge = 5,
  GameTasks = 6,
  WeekTrial = 7,
  Dozez = 8,
  InviteShare = 9,
  GoodComment = 10,
  MagicBean = 11,
  Weibo = 12,
};

// Every row that may be shown, in order, as the server's offers have not yet changed them.
const std::vector<GetMoneyInfo>& allRows();
// The rows that apply now, from the offers of FreeMoneyModel and the player's state, with their texts adjusted.
std::vector<GetMoneyInfo> shownRows();

}  // namespace freebeans
