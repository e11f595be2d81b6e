#pragma once

#include <string>
#include <vector>

// One line of a privileges list.
struct QVPRIVILEGECARDINFO {
  std::string icon;
  std::string title;
  std::string describe;
  std::string timesText;  // The relief line's number of times.
  std::string prizeText;  // The figure after the description.
  int itemType = 0;
};

// The kinds of privilege.
enum PrivilegeItemType {
  GiftBagItem = 0,
  PurchaseItem = 1,
  SignInItem = 2,
  ReliefItem = 3,
  KickItem = 4,
  RoomFeeItem = 5,
  ExpressionItem = 6,
  NameplateItem = 7,
  AvatarItem = 8,
  PauseItem = 9,
  ReplayItem = 10,
  OtherItem = 11,
};

// The "privilegeid"s of the member configuration.
namespace privilege {
inline constexpr int Relief = 1;
inline constexpr int Purchase = 2;
inline constexpr int SignIn = 3;
inline constexpr int RoomFee = 5;
inline constexpr int Pause = 6;
inline constexpr int Replay = 7;
}  // namespace privilege

// The twelve lines of the privileges dialog, and those of the user centre's member tab, in their order.
const std::vector<QVPRIVILEGECARDINFO>& dialogPrivilegeCards();
const std::vector<QVPRIVILEGECARDINFO>& userCentrePrivilegeCards();

// A room-fee discount as it is shown: 80 (per cent) is 8 (折), 85 stays 85.
int shownDiscount(int discount);

// Rewrites the dialog's lines for a level, from the member model. A figure that the level lacks is cleared.
void fillDialogCards(std::vector<QVPRIVILEGECARDINFO>& cards, int level);
// Rewrites the member tab's cards for the player: his level when he is a member below the highest configured one,
// else the highest.
void fillUserCentreCards(std::vector<QVPRIVILEGECARDINFO>& cards);
