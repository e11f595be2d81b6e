#include "models/social/FamilyRecruitModel.h"

std::string FamilyRecruitModel::getFamilyRecruitContent(const QVCONTENTREPLACE& content) {
  if (content.template_.empty()) return "暂时无法获取，请重新登录！";
  std::string text = content.template_;
  for (const auto& [key, value] : content.replacements) {
    if (const size_t at = text.find(key); at != std::string::npos) text.replace(at, key.size(), value);
  }
  return text;
}
