#pragma once

#include <cstdint>
#include <string>

// Amounts, names and private data as the views show them.
namespace config {

// "99999", "12.34万", "1.2345亿": cut, never rounded up.
std::string getCalculateMoney(uint64_t amount);
// Whether the amount is shown with a unit, and whether that is 亿.
constexpr bool isMoneyFormat(uint64_t amount) { return amount >= 100'000; }
constexpr bool isBillionMoney(uint64_t amount) { return amount >= 100'000'000; }
// How far a player has come towards a mark: "30/100". A score below zero counts as none come, so that no figure of
// progress reads below zero ("0/10" for -10 of 10).
std::string getProgressText(int done, int mark);
// The experience caption of the level bars: "经验：30", "经验：0" below zero.
std::string getExperienceText(int score);

// The largest count that a prop's cell shows.
constexpr int getMaxLimitNum() { return 100'000'000; }
// A purchase or an exchange of more than this asks first.
constexpr int getMoneyConfirmNum() { return 100'000; }

// At most five Chinese characters or ten letters, then "...".
std::string getTruncatedName(const std::string& name);

enum RestrictedKind : int { RestrictedNumber = 0, RestrictedEmail = 1 };
// Masks the middle of a phone or identity number, or the end of a mailbox's name.
std::string getRestrictedData(const std::string& text, int kind);

// A channel's name as the screens show it: each occurrence of the hidden name reads "H".
std::string getChannelText(const std::string& channel, const std::string& hiddenName);
// The build's own channel so, as the hall's version line and the help's channel label both name it.
std::string getShownChannel();

// The age of an account: "1年35天".
std::string getCardAge(int days);

}  // namespace config
