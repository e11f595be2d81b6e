/*
 * Hands out six-digit codes and passes and lets each be used once. Both sit in maps keyed by
 * purpose plus a second part and are kept only as hashes, so a check hashes what came in and
 * compares. The caller supplies the time as `now`, in seconds; a stale entry goes when it is next
 * looked up, not by a timer.
 */
#include "LocalServer/state/Codes.h"

#include <openssl/rand.h>

#include <cstdlib>

#include "LocalServer/state/Secrets.h"

namespace server {
namespace {

// The newline keeps the parts apart: without it "ab" with "c" and "a" with "bc" would share a key.
// It also makes keyOf(purpose, "") a prefix for one purpose, which takeTypedPass needs.
std::string keyOf(const std::string& purpose, const std::string& address) { return purpose + '\n' + address; }

std::string sixDigits() {
  uint32_t random = 0;
  if (RAND_bytes(reinterpret_cast<unsigned char*>(&random), sizeof random) != 1) std::abort();
  std::string code = std::to_string(random % 1000000);
  // Puts back leading zeros: 4271 becomes "004271".
  return std::string(6 - code.size(), '0') + code;
}

}  // namespace

std::string Codes::issue(const std::string& purpose, const std::string& address, int64_t now) {
  const auto last = lastSentTo_.find(address);
  // The wait goes by address alone, so a code sent for one purpose also holds back one for
  // another.
  if (last != lastSentTo_.end() && now - last->second < ResendSeconds) return {};
  lastSentTo_[address] = now;
  const std::string code = sixDigits();
  // Replaces an earlier code for the same purpose and address, and its count of wrong tries with
  // it.
  sent_[keyOf(purpose, address)] = {.hash = hashToken(code), .at = now};
  return code;
}

Codes::Verdict Codes::check(const std::string& purpose, const std::string& address, const std::string& code,
                            int64_t now) {
  const auto entry = sent_.find(keyOf(purpose, address));
  if (entry == sent_.end()) return Verdict::Dead;
  Sent& sent = entry->second;
  if (now - sent.at >= LifeSeconds) {
    sent_.erase(entry);
    return Verdict::Dead;
  }
  if (sent.hash == hashToken(code)) {
    sent_.erase(entry);
    return Verdict::Accepted;
  }
  // The fifth miss answers Dead, not Wrong, and removes the entry, so even the right code fails
  // afterwards.
  if (++sent.wrongTries >= MostWrongTries) {
    sent_.erase(entry);
    return Verdict::Dead;
  }
  return Verdict::Wrong;
}

std::string Codes::issuePass(const std::string& purpose, const engine::Value& about, int64_t now, int64_t lifeSeconds) {
  const std::string pass = newToken();
  keepPass(purpose, pass, about, now, lifeSeconds);
  return pass;
}

void Codes::keepPass(const std::string& purpose, const std::string& pass, const engine::Value& about, int64_t now,
                     int64_t lifeSeconds) {
  passes_[keyOf(purpose, hashToken(pass))] = {.about = about, .until = now + lifeSeconds};
  wrongPasses_.erase(purpose);
}

engine::Value Codes::takeTypedPass(const std::string& purpose, const std::string& pass, int64_t now) {
  engine::Value taken = takePass(purpose, pass, now);
  if (!taken.isNull()) {
    wrongPasses_.erase(purpose);
    return taken;
  }
  const std::string prefix = keyOf(purpose, "");
  // The map is sorted, so the passes of this purpose, expired ones included, lie side by side from
  // here.
  const auto first = passes_.lower_bound(prefix);
  auto last = first;
  while (last != passes_.end() && last->first.starts_with(prefix)) ++last;
  if (first == last) return {};
  if (++wrongPasses_[purpose] >= MostWrongTries) {
    passes_.erase(first, last);
    wrongPasses_.erase(purpose);
  }
  return {};
}

const engine::Value* Codes::peekPass(const std::string& purpose, const std::string& pass, int64_t now) {
  const auto entry = passes_.find(keyOf(purpose, hashToken(pass)));
  if (entry == passes_.end()) return nullptr;
  if (now >= entry->second.until) {
    passes_.erase(entry);
    return nullptr;
  }
  return &entry->second.about;
}

void Codes::amendPass(const std::string& purpose, const std::string& pass, const engine::Value& about) {
  const auto entry = passes_.find(keyOf(purpose, hashToken(pass)));
  if (entry != passes_.end()) entry->second.about = about;
}

engine::Value Codes::takePass(const std::string& purpose, const std::string& pass, int64_t now) {
  const engine::Value* about = peekPass(purpose, pass, now);
  if (!about) return {};
  // Copied first, since `about` points into the entry that is erased next.
  const engine::Value taken = *about;
  passes_.erase(keyOf(purpose, hashToken(pass)));
  return taken;
}

}  // namespace server
