/*
 * Finds a promotion in the clipboard text on the first request and keeps the result. A tagged code
 * is tried first; failing that, the text must decode to JSON that names the game.
 */
#include "models/rewards/PromotionModel.h"

#include <string_view>
#include <utility>

#include "Engine/core/Value.h"
#include "Engine/core/ValueFormats.h"
#include "util/CBase64.h"
#include "util/platform/PlatformFunction.h"

namespace {

constexpr std::string_view TagOpening = "gouji_[";
constexpr std::string_view CodeCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789=&-_";

std::string_view leadingCode(std::string_view text) { return text.substr(0, text.find_first_not_of(CodeCharacters)); }

// The code of the first "gouji_[code]".
std::string_view taggedCode(std::string_view text) {
  // Cutting the text behind each failed tag guarantees progress: in "gouji_[]gouji_[a1]" the first
  // code is empty, so the search goes on and returns "a1".
  for (size_t tag = text.find(TagOpening); tag != text.npos; tag = text.find(TagOpening)) {
    text.remove_prefix(tag + TagOpening.size());
    const std::string_view code = leadingCode(text);
    if (!code.empty() && text.substr(code.size()).starts_with(']')) return code;
  }
  return {};
}

// Whether the first code in the text is the Base64 of a JSON object that names this game.
bool namesThisGame(std::string_view text) {
  const size_t start = text.find_first_of(CodeCharacters);
  if (start == text.npos) return false;
  return engine::parseJson(CBase64::UrlDecode(leadingCode(text.substr(start))))["game"] == engine::Value("gouji");
}

}  // namespace

void PromotionModel::reset() {
  copyText_.clear();
  reportInfo_.clear();
}

std::string PromotionModel::getReportInfo() {
  lazyInitCopyCustom();
  return reportInfo_;
}

void PromotionModel::lazyInitCopyCustom() {
  if (std::exchange(initialised_, true)) return;
  copyText_ = PlatformFunction::getCopyText();
  reportInfo_ = taggedCode(copyText_);
  // The tagged form reports the bare code, this form the whole clipboard text, with whatever
  // surrounds the code.
  if (reportInfo_.empty() && namesThisGame(copyText_)) reportInfo_ = copyText_;
}
