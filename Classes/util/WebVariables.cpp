#include "util/WebVariables.h"

#include "Engine/core/Http.h"

void WebVariables::append(const WebVariables& others) {
  variables_.insert(variables_.end(), others.variables_.begin(), others.variables_.end());
}

std::string WebVariables::toURLEncodedString() const {
  std::string form;
  for (const auto& [name, value] : variables_) {
    if (!form.empty()) form += '&';
    form += name + '=' + engine::urlEncode(value);
  }
  return form;
}
