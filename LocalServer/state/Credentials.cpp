/*
 * Keeps the bound number, mail box, real-name record and spent trial time in one map among the
 * account's features, and beside it shared keys that lead from a name, number or mail box to an
 * account id. The setters for these three change the key and the account together, and findByLogin
 * reads the keys. All of it changes in memory first, so the caller has to save the account.
 */
#include "LocalServer/state/Credentials.h"

#include <algorithm>
#include <chrono>

#include "Engine/core/Utf8.h"

namespace server::credentials {
namespace {

constexpr const char* Feature = "accounts";
constexpr int Verified = 2;
constexpr int AgeOfMajority = 18;
enum TrialStatus { Counting = 0, NotCounting = 1 };

const engine::Value& recordOf(const Account& account) {
  const auto found = account.features.find(Feature);
  return found == account.features.end() ? engine::Value::null() : found->second;
}

// Copies the whole record, changes one key and puts it back, so the other fields survive.
void set(Account& account, const std::string& key, engine::Value value) {
  engine::ValueMap record = recordOf(account).asMap();
  record.insert_or_assign(key, std::move(value));
  account.features.insert_or_assign(Feature, std::move(record));
}

std::string lowered(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

std::string keyOf(const std::string& kind, const std::string& value) { return "accounts/login/" + kind + ':' + value; }

// Moves a way in from one value to another.
void moveLogin(World& world, const Account& account, const std::string& kind, const std::string& from,
               const std::string& to) {
  // The old key goes before the new one is set, so moving a value onto itself still leaves it in
  // place. The new key replaces whatever id stood there, so the value must be known to be free
  // beforehand.
  if (!from.empty()) world.accounts.removeShared(keyOf(kind, from));
  if (!to.empty()) world.accounts.setShared(keyOf(kind, to), static_cast<int64_t>(account.id));
}

// Seconds until `span` has passed since the binding, or 0 when nothing is bound: bound at 1000
// with a span of 604800, at 2000 there are 603800 left.
int64_t waitFrom(const engine::Value& boundAt, int64_t span, int64_t now) {
  return boundAt.isNull() ? 0 : std::max<int64_t>(0, boundAt.asInt64() + span - now);
}

// Keeps the first and the last few characters, and stars the rest; a text too short for that is all stars.
std::string masked(const std::string& text, size_t head, size_t tail) {
  // Counted in characters, not bytes, so a Chinese name is not cut inside a character. With head 1
  // and tail 0, three characters become the first and two stars, and a single one becomes a star.
  const std::u32string wide = engine::utf8::decode(text);
  if (wide.size() <= head + tail) return std::string(wide.size(), '*');
  return engine::utf8::encode(std::u32string_view(wide).substr(0, head)) + std::string(wide.size() - head - tail, '*') +
         engine::utf8::encode(std::u32string_view(wide).substr(wide.size() - tail));
}

}  // namespace

std::string mobileOf(const Account& account) { return recordOf(account)["mobile"].asString(); }
std::string emailOf(const Account& account) { return recordOf(account)["email"].asString(); }

int64_t mobileChangeWait(const Account& account, int64_t now) {
  return waitFrom(recordOf(account)["mobileAt"], MobileChangeSeconds, now);
}

int64_t mailUnbindWait(const Account& account, int64_t now) {
  return waitFrom(recordOf(account)["emailAt"], MailUnbindSeconds, now);
}

Account* findByLogin(World& world, const std::string& login) {
  if (login.empty()) return nullptr;
  // The first key that exists decides, in this order. Only the mail box is compared without regard
  // to case.
  for (const auto& [kind, value] : {std::pair{"name", login}, {"mobile", login}, {"email", lowered(login)}}) {
    const engine::Value id = world.accounts.shared(keyOf(kind, value));
    if (!id.isNull()) return world.accounts.find(id.asInt64());
  }
  // Accounts that the first login made, before there was a way to register.
  return world.accounts.findByIdentity("name:" + login);
}

std::string comparable(const std::string& address) { return lowered(address); }

void setMobile(World& world, Account& account, const std::string& mobile, int64_t now) {
  // Must run before the field is set, because mobileOf still has to give the old number, whose key
  // is removed.
  moveLogin(world, account, "mobile", mobileOf(account), mobile);
  set(account, "mobile", mobile);
  set(account, "mobileAt", mobile.empty() ? engine::Value() : engine::Value(now));
}

void setEmail(World& world, Account& account, const std::string& email, int64_t now) {
  // Both sides are lowered so that the key removed is the one that was once set; the account
  // itself keeps the address as it was typed.
  moveLogin(world, account, "email", lowered(emailOf(account)), lowered(email));
  set(account, "email", email);
  set(account, "emailAt", email.empty() ? engine::Value() : engine::Value(now));
}

void setName(World& world, Account& account, const std::string& name) {
  moveLogin(world, account, "name", account.name, name);
  account.name = name;
}

bool isUpgradedGuest(const Account& account) { return recordOf(account)["upgraded"].asBool(); }
void markUpgraded(Account& account) { set(account, "upgraded", true); }

// The two times are seconds still to wait, not moments.
engine::ValueMap contactOf(const Account& account, int64_t now) {
  return {{"mobile", mobileOf(account)},
          {"email", emailOf(account)},
          {"refid", account.name},
          {"mobiletime", mobileChangeWait(account, now)},
          {"emailboxtime", mailUnbindWait(account, now)}};
}

bool hasIdentity(const Account& account) { return recordOf(account)["realname"].type() == engine::Value::Type::Map; }

// Whether he is of age is settled here, from the full number: in one of 18 characters the mask
// hides the birth date, so it can't be worked out later from what is kept.
void setIdentity(Account& account, const std::string& name, const std::string& id, int64_t now) {
  set(account, "realname",
      engine::ValueMap{{"name", masked(name, 1, 0)}, {"id", masked(id, 4, 4)}, {"adult", isAdult(id, now)}});
}

bool isAdult(const std::string& id, int64_t now) {
  // The birth date takes the eight characters from index 6, so a shorter number counts as under
  // age. Those characters must be digits, as std::stoi throws when it finds no number.
  if (id.size() < 14) return false;
  using namespace std::chrono;
  const year_month_day today{floor<days>(sys_seconds{seconds{now}})};
  // As YYYYMMDD: 20060315 gives the year 2006 + 18 = 2024, month 3 and day 15.
  const int born = std::stoi(id.substr(6, 8));
  const year_month_day birthday{year{born / 10000 + AgeOfMajority}, month{static_cast<unsigned>(born / 100 % 100)},
                                day{static_cast<unsigned>(born % 100)}};
  // Compares year, month and day in turn, with `today` taken in UTC. Someone born on 29 February
  // comes of age on 1 March when the eighteenth year after has no such day.
  return today >= birthday;
}

engine::ValueMap realNameOf(const Account& account) {
  if (!hasIdentity(account)) return {{"status", 0}};
  const engine::Value& identity = recordOf(account)["realname"];
  return {{"id", identity["id"]}, {"name", identity["name"]}, {"status", Verified}, {"adult", identity["adult"]}};
}

bool isOnTrial(const World& world, const Account& account) {
  return world.realNameLevel >= RequiredOnLogin && !hasIdentity(account);
}

int64_t trialLeft(const Account& account) {
  return std::max<int64_t>(0, TrialSeconds - recordOf(account)["trialSpent"].asInt64());
}

void spendTrial(Account& account, int64_t seconds) {
  // Adds no more than is left and nothing for a negative time: with 3500 spent, 300 more seconds
  // add 100 and stop at 3600.
  const int64_t spent = recordOf(account)["trialSpent"].asInt64() + std::clamp<int64_t>(seconds, 0, trialLeft(account));
  set(account, "trialSpent", spent);
}

engine::ValueMap trialOf(const World& world, const Account& account) {
  // Here a lefttime of 0 doesn't mean that the trial has run out; the status tells the two apart.
  if (!isOnTrial(world, account)) return {{"status", NotCounting}, {"lefttime", 0}};
  return {{"status", Counting}, {"lefttime", trialLeft(account)}};
}

}  // namespace server::credentials
