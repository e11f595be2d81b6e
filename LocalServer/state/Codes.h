#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "Engine/core/Value.h"

namespace server {

// The verification codes that the server has sent and not yet seen back, in memory only. A code has six digits, lasts
// five minutes, serves once and dies after five wrong tries; an address gets at most one a minute. Each is kept for
// what it was sent for ("register", "findpwd", …) and to which number or mail box, and only as a hash.
//
// Beside them, the passes that a code has earned (to commit a registration, to reset a password, to make one change
// to an account): each is good for a while, and serves once.
class Codes {
 public:
  static constexpr int64_t LifeSeconds = 5 * 60;
  static constexpr int64_t ResendSeconds = 60;
  static constexpr int MostWrongTries = 5;

  enum class Verdict { Accepted, Wrong, Dead };

  // A new code, or empty when the address had one less than a minute ago.
  std::string issue(const std::string& purpose, const std::string& address, int64_t now);
  // A code that is accepted is used up; one that was tried wrongly too often, or is too old, or was never sent, is
  // dead.
  Verdict check(const std::string& purpose, const std::string& address, const std::string& code, int64_t now);

  // A pass for `purpose`, holding what it was given for.
  std::string issuePass(const std::string& purpose, const engine::Value& about, int64_t now, int64_t lifeSeconds);
  // The same with a pass of the caller's choosing.
  void keepPass(const std::string& purpose, const std::string& pass, const engine::Value& about, int64_t now,
                int64_t lifeSeconds);
  // What the pass holds, while it is good, or null; `peekPass` leaves it good.
  const engine::Value* peekPass(const std::string& purpose, const std::string& pass, int64_t now);
  engine::Value takePass(const std::string& purpose, const std::string& pass, int64_t now);
  // The same for a pass short enough to be guessed, one that the player types: when the purpose has a pass, a wrong
  // one counts, and the fifth wrong one ends every pass of the purpose.
  engine::Value takeTypedPass(const std::string& purpose, const std::string& pass, int64_t now);
  // Changes what a pass that is still good holds; it stays good as long as it was.
  void amendPass(const std::string& purpose, const std::string& pass, const engine::Value& about);

 private:
  struct Sent {
    std::string hash;
    int64_t at = 0;
    int wrongTries = 0;
  };
  struct Pass {
    engine::Value about;
    int64_t until = 0;
  };
  std::map<std::string, Sent> sent_;           // By purpose and address.
  std::map<std::string, int64_t> lastSentTo_;  // By address.
  std::map<std::string, Pass> passes_;         // By purpose and the pass's hash.
  std::map<std::string, int> wrongPasses_;     // By purpose, of the typed passes.
};

}  // namespace server
