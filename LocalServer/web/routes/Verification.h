#pragma once

#include <string>
#include <string_view>

#include "LocalServer/web/Call.h"

// What the account routes share: sending a code and checking it, and the checks of a new number or mail box and of
// an identity. Each check answers with an empty map, or with the refusal to send.
namespace server::verification {

inline constexpr int BadAddress = 1101;
inline constexpr int Taken = 1102;
inline constexpr int TooSoon = 1103;
inline constexpr int WrongCode = 1104;
inline constexpr int DeadCode = 1105;
inline constexpr int Expired = 1106;
inline constexpr int BadPassword = 1107;
inline constexpr int NotBound = 1108;
inline constexpr int BadIdentity = 1109;

inline constexpr int64_t PassSeconds = 10 * 60;  // From a code that was accepted to the step that it allows.

int64_t now();

struct Channel {
  const char* kind;  // Of the way in.
  const char* badAddress;
  const char* taken;
  const char* notBound;
  bool (*isValid)(std::string_view);
};
extern const Channel Phone;
extern const Channel Mail;

inline bool failed(const ValueMap& reply) { return reply.contains("code"); }

// Unless the address is wrong, or had a code a moment ago. `what` opens the message.
ValueMap sendCode(Call& call, const Channel& channel, const std::string& purpose, const std::string& address,
                  const std::string& what);
// A code that is accepted is used up.
ValueMap checkCode(Call& call, const std::string& purpose, const std::string& address, const std::string& code);
// A valid address that leads to no account yet.
ValueMap checkNewAddress(Call& call, const Channel& channel, const std::string& address);
ValueMap checkPassword(const std::string& password);
// A legal name of 2 to 10 ideographs and a valid identity number.
ValueMap checkIdentity(const std::string& name, const std::string& id);

}  // namespace server::verification
