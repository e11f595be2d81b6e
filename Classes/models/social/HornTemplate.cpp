#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "Engine/core/Value.h"
#include "Engine/core/ValueFormats.h"
#include "models/social/HornLine.h"
#include "models/social/HornModel.h"
#include "records/Horn.h"
#include "records/RichText.h"
#include "records/User.h"

// Broadcasts that the server words itself: a text with placeholders of the form {key:kind}, and a JSON object of
// values.
using engine::Value;

namespace {

bool isTextOrInteger(const Value& value) {
  return value.type() == Value::Type::Text || value.type() == Value::Type::Integer;
}

bool holdsAll(const Value& object, std::initializer_list<const char*> keys) {
  return std::ranges::all_of(keys, [&](const char* key) { return isTextOrInteger(object[key]); });
}

bool showsJoinButton(int templateType) { return templateType == 1 || templateType == 4 || templateType == 5; }

class TemplateReader {
 public:
  explicit TemplateReader(const QVHORNINFO& horn) : horn_(horn), values_(engine::parseJson(horn.templatevalues)) {}

  HornModel::RichText read() {
    std::string_view rest = horn_.templatetext;
    while (takePlaceholder(rest)) {
    }
    if (!rest.empty()) line_.white(std::string(rest));
    return line_.take();
  }

 private:
  // Consumes the text up to the end of its first placeholder. False when it has none that can be filled.
  bool takePlaceholder(std::string_view& rest) {
    const size_t open = rest.find('{');
    const size_t close = rest.find('}', open);
    if (close == rest.npos) return false;

    const std::string_view placeholder = rest.substr(open, close - open + 1);
    const size_t colon = placeholder.find(':');
    if (colon == placeholder.npos) {
      line_.white(std::string(rest.substr(0, close + 1)));
    } else if (const std::string_view key = placeholder.substr(1, colon - 1); values_.has(key)) {
      if (open > 0) line_.white(std::string(rest.substr(0, open)));
      if (!fill(placeholder.substr(colon + 1, placeholder.size() - colon - 2), values_[key]))
        line_.white(std::string(placeholder));
    } else {
      line_ = {};
      rest.remove_prefix(open);
      return false;
    }
    rest.remove_prefix(close + 1);
    return true;
  }

  // False when the value has the wrong shape for the kind. An unknown kind adds nothing.
  bool fill(std::string_view kind, const Value& value) {
    const bool isObject = value.type() == Value::Type::Map;
    if (kind == "userinfo1" || kind == "userinfo2") {
      if (!isObject) return false;
      addUser(value, kind == "userinfo1");
    } else if (kind == "button1") {
      if (!isObject) return false;
      if (showsJoinButton(horn_.templatetype)) addJoinButton(value);
    } else if (kind == "text1" || kind == "text2") {
      if (!isTextOrInteger(value)) return false;
      kind == "text1" ? line_.white(value.asString()) : line_.yellow(value.asString());
    }
    return true;
  }

  void addUser(const Value& user, bool linked) {
    lastUserId_ = user["userid"].asInt64();
    if (const Value& family = user["familyinfo"];
        holdsAll(family, {"short", "familylevel", "badgetype", "authority"})) {
      line_.familyBadge({.short_ = family["short"].asString(),
                         .familylevel = family["familylevel"].asInt(),
                         .badgetype = family["badgetype"].asInt(),
                         .authority = family["authority"].asInt()});
    }
    if (!user.has("nick")) return;

    const Value& vip = user["vipinfo"];
    const QVCOMMONVIPINFO member{lastUserId_, user["nick"].asString(), vip["viptype"].asInt(), vip["viplevel"].asInt(),
                                 vip["yearflag"].asInt()};
    if (!holdsAll(vip, {"viptype", "viplevel", "yearflag"})) {
      line_.white(member.nick);
    } else if (linked && user.has("userid")) {
      line_.link(member).memberBadge(member);
    } else {
      line_.nick(member).memberBadge(member);
    }
  }

  void addJoinButton(const Value& button) {
    QVRICHTEXTADDINFO addInfo{.id = horn_.templatetype, .userId = lastUserId_};
    for (const auto& [key, value] : button.asMap()) {
      if (isTextOrInteger(value)) addInfo.extras.emplace(key, value);
    }
    line_.add(HornModel::getHornButtonText(horn_.type, HornLine::JoinPicture, button["url"].asString(),
                                           RICH_CUSTOM_JOIN, addInfo));
  }

  const QVHORNINFO& horn_;
  const Value values_;
  HornLine line_;
  uint64_t lastUserId_ = 0;  // A button invites in the name of the user before it.
};

}  // namespace

HornModel::RichText HornModel::getTemplateHornRichText(const QVHORNINFO& horn) {
  if (horn.templatetype > HornLine::LastKnownLink) return HornLine().updateNotice().take();
  return TemplateReader(horn).read();
}
