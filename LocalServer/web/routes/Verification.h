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
// Too many wrong passwords or codes for the account or from the client: the next try is not heard until a time has
// passed.
inline constexpr int TooManyTries = 1045;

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
// A code that is accepted is used up. The wrong ones count, beside each code's own tries, for the account that the
// code is about (or, for one about no account yet, its address), whatever the code, the address or the session: a
// guesser's tries are held back as the login's passwords are.
ValueMap checkCode(Call& call, const std::string& purpose, const std::string& address, const std::string& code,
                   const Account* owner);
// A valid address that leads to no account yet.
ValueMap checkNewAddress(Call& call, const Channel& channel, const std::string& address);
ValueMap checkPassword(const std::string& password);
// The account's password, tried as the login tries it: not heard while the account or the client has had too many
// wrong ones, and counted wrong until it is found right. The slow hash is taken with the world let go, so whatever
// the route read of it before may have changed. Empty when right, else `wrong` or the refusal to wait.
ValueMap tryPassword(Call& call, Account& account, const std::string& password, const ValueMap& wrong);
// Whether the client, or the account when there is one, must wait before its next password is heard.
ValueMap passwordsHeldBack(const Call& call, const Account* account);
// A legal name of 2 to 10 ideographs and a valid identity number.
ValueMap checkIdentity(const std::string& name, const std::string& id);

}  // namespace server::verification
