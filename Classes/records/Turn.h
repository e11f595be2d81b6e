#pragma once

// The buttons of a play turn, and the action that a seat takes with one.
namespace PlayOption {
inline constexpr int Play = 2;
inline constexpr int Pass = 3;
inline constexpr int Give = 4;  // 让牌
inline constexpr int Prompt = 7;
inline constexpr int Cover = 12;  // 扣牌, online only
}  // namespace PlayOption

// Where a seat stands in the current round. The first three are the codes of the actions that lead to them.
namespace Option {
inline constexpr int MayAct = PlayOption::Play;
inline constexpr int Passed = PlayOption::Pass;
inline constexpr int GaveWay = PlayOption::Give;
inline constexpr int ChosenToBurn = 5;
inline constexpr int Burning = 6;
}  // namespace Option

// The decision that a TokenVO asks for.
namespace TokenType {
inline constexpr int Revolt = 1;
inline constexpr int Declare = 2;
inline constexpr int Play = 3;
inline constexpr int Burn = 4;
inline constexpr int BurnNot = 5;  // The burn decision whose only button is "pass".
inline constexpr int BuyValue4 = 6;
inline constexpr int WantDoor = 7;
}  // namespace TokenType

// The answers to "burn?", "buy a 4?", "want the door?" and "switch the deck?", where 0 means yes. A revolt is
// answered with a RevoltState and a declaration with a DeclareState.
namespace Choice {
inline constexpr int Yes = 0;
inline constexpr int No = 1;
}  // namespace Choice
