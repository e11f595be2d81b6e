#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/core/Geometry.h"
#include "models/Model.h"
#include "records/Horn.h"
#include "records/RichText.h"
#include "records/User.h"

// What I need to send a horn, and how a broadcast reads as rich text.
class HornModel : public Model {
 public:
  HornModel() : Model("HornModel") {}

  using RichText = std::vector<QVRICHTEXT>;

  void reset() override { state_ = {}; }

  // What I typed and did not send.
  std::string getLastInput() const { return state_.draft; }
  void setLastInput(const std::string& draft) { state_.draft = draft; }
  void clearLastInput() { state_.draft.clear(); }
  // Whether enough time has passed since my last horn.
  bool isHornEnabled() const;
  void updateHornTime();
  // Whether the connection allows horns.
  bool isBroadable() const { return state_.broadcastAllowed; }
  void updateBroadable(bool broadcastAllowed) { state_.broadcastAllowed = broadcastAllowed; }

  // Empty for an unknown kind, and for one that lacks its users.
  static RichText getHornRichText(const QVHORNINFO& horn);
  static RichText getTemplateHornRichText(const QVHORNINFO& horn);

  // Single segments.
  static engine::Color getNickColor(const QVCOMMONVIPINFO& user);
  static QVRICHTEXT getHornText(engine::Color color, const std::string& text,
                                RICH_ELEMENT_TYPE elementType = RICH_ELEMENT_TEXT, const std::string& image = {},
                                RICH_CUSTOM_TYPE customType = RICH_CUSTOM_NONE, const QVRICHTEXTADDINFO& addInfo = {},
                                int familyLevel = 0, int familyBadgeType = 0, int familyAuthority = 0);
  static QVRICHTEXT getHornVipText(int vipType, int vipLevel, int vipYearFlag);
  static QVRICHTEXT getHornButtonText(int hornType, const std::string& image, const std::string& imageUrl,
                                      RICH_CUSTOM_TYPE customType, const QVRICHTEXTADDINFO& addInfo);

 private:
  struct State {
    std::string draft;
    int64_t lastHornTime = 0;
    bool broadcastAllowed = false;
  } state_;
};
