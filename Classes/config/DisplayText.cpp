/*
 * Formats amounts, progress, names, channels and account ages for display, and masks private data.
 * The functions keep no state and build their result from the arguments, except getShownChannel,
 * which reads the settings. Names and numbers are cut or masked by whole UTF-8 characters, so no
 * character is split.
 */
#include "config/DisplayText.h"

#include <algorithm>

#include "config/Settings.h"
#include "util/CharsetUtil.h"
#include "util/Format.h"
#include "util/InputChecks.h"

namespace config {
namespace {

// `scaled` counts steps of the last decimal.
std::string withDecimals(uint64_t scaled, size_t decimals) {
  std::string text = std::to_string(scaled);
  // Needs at least as many digits as decimals, which the thresholds in getCalculateMoney ensure.
  // 1000 with 2 decimals becomes "10.00", then "10." and finally "10"; the point keeps the zeros
  // before it from being erased.
  text.insert(text.size() - decimals, ".");
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

std::string maskedNumber(const std::string& text) {
  if (HasSpecialChars(text)) return text;
  const std::vector<std::string> characters = CharsetUtil::getUTF8CharVector(text);
  const size_t third = characters.size() / 3;
  std::string masked;
  // Eleven characters give a third of 3: indexes 0 to 2 and 7 to 10 stay, 3 to 6 become stars.
  for (size_t i = 0; i < characters.size(); ++i) masked += i < third || i > 2 * third ? characters[i] : "*";
  return masked;
}

std::string maskedEmail(const std::string& text) {
  if (!IsValidEmail(text)) return text;
  const size_t at = text.find('@');
  // A name of 6 letters shows 4 of them before the stars. One of 1 or 2 letters has nothing left
  // to hide and comes back whole.
  const size_t shown = at / 2 + 1;
  return shown >= at ? text : text.substr(0, shown) + "***" + text.substr(at);
}

}  // namespace

std::string getCalculateMoney(uint64_t amount) {
  // Tested first, as such amounts also pass isMoneyFormat. 123456789 / 10000 is 12345, shown as
  // 1.2345亿; the division drops the rest.
  if (isBillionMoney(amount)) return withDecimals(amount / 10'000, 4) + "亿";
  if (isMoneyFormat(amount)) return withDecimals(amount / 100, 2) + "万";
  return std::to_string(amount);
}

std::string getProgressText(int done, int mark) {
  return util::str_format("%d/%d", std::max(done, 0), std::max(mark, 0));
}

std::string getExperienceText(int score) { return util::str_format("经验：%d", std::max(score, 0)); }

std::string getChannelText(const std::string& channel, const std::string& hiddenName) {
  std::string shown = channel;
  // An empty name would be found at every position, and the loop below would insert "H" without
  // end.
  if (hiddenName.empty()) return shown;
  // Goes on behind the inserted "H", so the loop ends even if the hidden name itself contains that
  // letter.
  for (size_t at = shown.find(hiddenName); at != std::string::npos; at = shown.find(hiddenName, at + 1)) {
    shown.replace(at, hiddenName.size(), "H");
  }
  return shown;
}

std::string getShownChannel() { return getChannelText(settings::CHANNEL_TYPE(), settings::ABBREVIATED_CHANNEL()); }

std::string getTruncatedName(const std::string& name) {
  constexpr int MaxWidth = 10;

  std::string shown;
  for (const std::string& character : CharsetUtil::getUTF8CharVector(name)) {
    // Measured with the next character included, so a name of exactly the full width is shown
    // whole, without dots.
    if (GetStringLength(shown + character) > MaxWidth) return shown + "...";
    shown += character;
  }
  return shown;
}

std::string getRestrictedData(const std::string& text, int kind) {
  if (kind == RestrictedNumber) return maskedNumber(text);
  if (kind == RestrictedEmail) return maskedEmail(text);
  // An unknown kind shows nothing instead of the unmasked text.
  return "";
}

std::string getCardAge(int days) {
  constexpr int Year = 365;

  std::string age = days >= Year ? util::str_format("%d年", days / Year) : "";
  // 400 days give "1年35天" and 365 give "1年". 0 days still give "0天", because the text would
  // otherwise be empty.
  if (days % Year != 0 || age.empty()) age += util::str_format("%d天", days % Year);
  return age;
}

}  // namespace config
