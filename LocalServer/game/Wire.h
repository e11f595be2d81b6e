#pragma once

#include <cstdint>

#include "records/Turn.h"

#include "zudedIvizodez.pb.h"

// The numbers of the game channel that the client reads, as the table speaks them.
namespace server::wire {

inline constexpr int Player = 0;  // The player's seat; the computers sit after him.
// The sequence that an answer carries when the client cannot know the token's, after giving way or a restore.
inline constexpr int AnySeq = -65535;
// A finishing place as the wire counts it: 1 for the first out to 6, and 0 for none yet. The referee counts from 0.
constexpr int place(int refereePlace) { return refereePlace >= 0 && refereePlace < 6 ? refereePlace + 1 : 0; }
// The "0 yes, 1 no" of the answers.
inline constexpr int Yes = 0;
inline constexpr int No = 1;

namespace Token {
inline constexpr int Deal = 0;
inline constexpr int Revolt = 3;
inline constexpr int Declare = 4;
inline constexpr int Lead = 5;
inline constexpr int Follow = 6;
inline constexpr int FollowOrGive = 7;
inline constexpr int Burn = 8;
inline constexpr int TributeBack = 14;
inline constexpr int BurnOffered = 15;
inline constexpr int BuyValue4 = 17;
inline constexpr int WantDoor = 18;
inline constexpr int PassOnly = 20;
}  // namespace Token

// The token of a question other than a play (a TokenType).
constexpr int decisionToken(int tokenType) {
  switch (tokenType) {
    case TokenType::Revolt: return Token::Revolt;
    case TokenType::Declare: return Token::Declare;
    case TokenType::Burn: return Token::Burn;
    case TokenType::BurnNot: return Token::BurnOffered;
    case TokenType::BuyValue4: return Token::BuyValue4;
    default: return Token::WantDoor;
  }
}

// A seat's point (开点) as NTFStatusPoint and the board tell it.
namespace PointStatus {
inline constexpr int None = 0;
inline constexpr int Opened = 1;
inline constexpr int Failed = 2;
inline constexpr int Natural = 3;
inline constexpr int NaturalThenOpened = 4;
inline constexpr int NaturalThenFailed = 5;
}  // namespace PointStatus

namespace BurnStatus {
inline constexpr int Succeeded = 0;
inline constexpr int Failed = 2;
inline constexpr int PutOut = 3;
}  // namespace BurnStatus

namespace BurnSchedule {
inline constexpr int UnderWay = 1;
inline constexpr int Over = 2;
}  // namespace BurnSchedule

namespace TableEvent {
inline constexpr int SitDown = 2;
inline constexpr int Kick = 9;
inline constexpr int Ready = 3;
inline constexpr int Reconnect = 11;
inline constexpr int GameStart = 12;
inline constexpr int GameEnd = 13;
inline constexpr int Figures = 14;
inline constexpr int Profile = 15;
inline constexpr int Seating = 16;
inline constexpr int Display = 17;
}  // namespace TableEvent

inline TableEventItem event(int type, uint64_t user, int seat) {
  TableEventItem item;
  item.set_event_type(type);
  item.set_user_id(static_cast<int64_t>(user));
  item.set_seat_id(seat);
  return item;
}

template <class Payload>
TableEventItem event(int type, uint64_t user, int seat, const Payload& payload) {
  TableEventItem item = event(type, user, seat);
  item.set_pb_buffer(payload.SerializePartialAsString());
  return item;
}

}  // namespace server::wire
