#include "models/social/HornLine.h"

#include "models/social/HornModel.h"

using engine::colors::White;

HornLine& HornLine::add(QVRICHTEXT segment) {
  segments_.push_back(std::move(segment));
  return *this;
}

HornLine& HornLine::text(engine::Color color, const std::string& text) { return add({color, text}); }

HornLine& HornLine::picture(const std::string& image) { return add({White, "", RICH_ELEMENT_IMAGE, image}); }

HornLine& HornLine::button(const std::string& image, RICH_CUSTOM_TYPE type, const QVRICHTEXTADDINFO& addInfo) {
  return add({White, "", RICH_ELEMENT_CUSTOM, image, type, addInfo});
}

HornLine& HornLine::familyBadge(const QVHORNFAMILYINFO& family) {
  return add(HornModel::getHornText(White, family.short_, RICH_ELEMENT_CUSTOM, "", RICH_CUSTOM_FAMILY, {},
                                    family.familylevel, family.badgetype, family.authority));
}

HornLine& HornLine::nick(const QVCOMMONVIPINFO& user) { return text(HornModel::getNickColor(user), user.nick); }

HornLine& HornLine::link(const QVCOMMONVIPINFO& user) {
  return add({HornModel::getNickColor(user),
              user.nick,
              RICH_ELEMENT_CUSTOM,
              "",
              RICH_CUSTOM_NICK,
              {.text = std::to_string(user.userid)}});
}

HornLine& HornLine::memberBadge(const QVCOMMONVIPINFO& user) {
  return add(HornModel::getHornVipText(user.viptype, user.viplevel, user.yearflag));
}

HornLine& HornLine::speaker(const QVHORNCOMMONINFO& user) {
  return familyBadge(user.family).link(user).memberBadge(user).text(HornModel::getNickColor(user), "：");
}
