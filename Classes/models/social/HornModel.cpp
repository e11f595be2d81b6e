#include "models/social/HornModel.h"

#include "Engine/core/Clock.h"
#include "app/Application.h"
#include "models/user/MemberModel.h"

namespace {

constexpr int SecondsBetweenHorns = 5;

}  // namespace

bool HornModel::isHornEnabled() const {
  return engine::clock::nowSeconds() - state_.lastHornTime > SecondsBetweenHorns;
}

void HornModel::updateHornTime() { state_.lastHornTime = engine::clock::nowSeconds(); }

engine::Color HornModel::getNickColor(const QVCOMMONVIPINFO& user) {
  return MemberModel::getMemberNickColor(user.viptype);
}

QVRICHTEXT HornModel::getHornText(engine::Color color, const std::string& text, RICH_ELEMENT_TYPE elementType,
                                  const std::string& image, RICH_CUSTOM_TYPE customType,
                                  const QVRICHTEXTADDINFO& addInfo, int familyLevel, int familyBadgeType,
                                  int familyAuthority) {
  return {color, text, elementType, image, customType, addInfo, familyLevel, familyBadgeType, familyAuthority};
}

QVRICHTEXT HornModel::getHornVipText(int vipType, int vipLevel, int vipYearFlag) {
  return {.color = engine::colors::White,
          .elementType = RICH_ELEMENT_CUSTOM,
          .customType = RICH_CUSTOM_VIP,
          .vipType = vipType,
          .vipLevel = vipLevel,
          .vipYearFlag = vipYearFlag,
          .vipMaxShowLevel = app->memberModel->getMaxShowLevel()};
}

QVRICHTEXT HornModel::getHornButtonText(int hornType, const std::string& image, const std::string& imageUrl,
                                        RICH_CUSTOM_TYPE customType, const QVRICHTEXTADDINFO& addInfo) {
  return {.elementType = RICH_ELEMENT_CUSTOM,
          .image = image,
          .customType = customType,
          .addInfo = addInfo,
          .hornType = hornType,
          .imageUrl = imageUrl};
}
