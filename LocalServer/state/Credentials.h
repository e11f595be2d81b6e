#pragma once

#include <cstdint>
#include <string>

#include "Engine/core/Value.h"
#include "LocalServer/state/World.h"

namespace server {

// What an account shows to prove who it is: its bound number and mail box, its real-name record and the trial time
// that it may play before it has one. They are kept in the account's features; the user name, the number and the
// mail box are also ways in at the login, each for one account only.
namespace credentials {

inline constexpr int64_t SecondsPerDay = 24 * 60 * 60;
inline constexpr int64_t MobileChangeSeconds = 30 * SecondsPerDay;  // From the binding to the next change.
inline constexpr int64_t MailUnbindSeconds = 7 * SecondsPerDay;     // From the binding to the unbinding.
inline constexpr int64_t TrialSeconds = 60 * 60;
inline constexpr int RequiredOnLogin = 4;  // The level of World::realNameLevel at which the trial time counts.

std::string mobileOf(const Account& account);
std::string emailOf(const Account& account);
// How long the number must stay, or the mail box before it may go.
int64_t mobileChangeWait(const Account& account, int64_t now);
int64_t mailUnbindWait(const Account& account, int64_t now);

// The account that the user name, number or mail box leads to.
Account* findByLogin(World& world, const std::string& login);
// A number or mail box as the logins compare it: a mail box whatever its case.
std::string comparable(const std::string& address);
// Each moves the way in; an empty number or address unbinds it.
void setMobile(World& world, Account& account, const std::string& mobile, int64_t now);
void setEmail(World& world, Account& account, const std::string& email, int64_t now);
void setName(World& world, Account& account, const std::string& name);

// A guest that became a pass account: its device gets a new guest.
bool isUpgradedGuest(const Account& account);
void markUpgraded(Account& account);

// "mobile", "email", "refid", "mobiletime" and "emailboxtime" of the player himself.
engine::ValueMap contactOf(const Account& account, int64_t now);

// Only the masked name and number are kept, and whether he was of age.
bool hasIdentity(const Account& account);
void setIdentity(Account& account, const std::string& name, const std::string& id, int64_t now);
// Of age on the day `now`, by the birth date in the number.
bool isAdult(const std::string& id, int64_t now);
// "id", "name", "status", "adult", as the client reads a real-name record.
engine::ValueMap realNameOf(const Account& account);

// Seconds of trial left, while the server requires identities and the account has none.
bool isOnTrial(const World& world, const Account& account);
int64_t trialLeft(const Account& account);
void spendTrial(Account& account, int64_t seconds);
// "status" (0 counting, 1 not) and "lefttime".
engine::ValueMap trialOf(const World& world, const Account& account);

}  // namespace credentials
}  // namespace server
