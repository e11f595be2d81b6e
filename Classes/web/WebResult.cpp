/*
 * Fills the four envelope fields of a result from JSON.
 */
#include "web/WebResult.h"

#include "web/JsonView.h"

void WebResult::parseFromJson(JsonView json) {
  json("code", code)("reason", reason)("contacturl", contacturl)("erroptions", erroptions);
}
