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

// The kinds of NTFToken, as the server numbers them.
namespace TokenKind {
inline constexpr int Deal = 0;
inline constexpr int AutoRevolt = 1;
inline constexpr int Buy = 2;
inline constexpr int Revolt = 3;
inline constexpr int Declare = 4;
inline constexpr int Lead = 5;
inline constexpr int Follow = 6;
inline constexpr int FollowOrGive = 7;
inline constexpr int Burn = 8;
inline constexpr int PointTribute = 9;
inline constexpr int BurnTribute = 10;
inline constexpr int StifleTribute = 11;
inline constexpr int LastTribute = 12;
inline constexpr int Top3Tribute = 13;
inline constexpr int TributeBack = 14;
inline constexpr int BurnOffered = 15;
inline constexpr int BuyValue3 = 16;
inline constexpr int BuyValue4 = 17;
inline constexpr int WantDoor = 18;
inline constexpr int FirstPlay = 19;
inline constexpr int PassOnly = 20;
inline constexpr int MayCover = 21;
}  // namespace TokenKind
