/*
 * Turns real numbers into text and joins the parameters of a request with '&'.
 */
#include "util/WebVariables.h"

#include <locale>
#include <sstream>

#include "Engine/core/Http.h"

WebVariables::Pair::Pair(std::string_view name, double number) : name(name) {
  std::ostringstream text;
  // The classic locale writes a point, so 1.5 cannot become "1,5" under another global locale.
  text.imbue(std::locale::classic());
  text << number;
  value = text.str();
}

std::string WebVariables::toURLEncodedString() const {
  std::string form;
  for (const Pair& pair : pairs_) {
    if (!form.empty()) form += '&';
    form += pair.name + '=' + encode(pair.value);
  }
  return form;
}

std::string WebVariables::encode(std::string_view text) { return engine::urlEncode(text); }
