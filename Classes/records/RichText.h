#pragma once

#include <cstdint>
#include <string>

#include "Engine/core/Geometry.h"
#include "Engine/core/Value.h"

enum RICH_ELEMENT_TYPE { RICH_ELEMENT_TEXT, RICH_ELEMENT_IMAGE, RICH_ELEMENT_CUSTOM };

// What a custom node shows, and where a tap on it leads.
enum RICH_CUSTOM_TYPE {
  RICH_CUSTOM_NONE,
  RICH_CUSTOM_NICK,
  RICH_CUSTOM_JOIN,
  RICH_CUSTOM_FAMILY,
  RICH_CUSTOM_DUEL,
  RICH_CUSTOM_COMPETE,
  RICH_CUSTOM_VIP,
  RICH_CUSTOM_ACTIVITY,
  RICH_CUSTOM_FAMILYHORN,
};

// What a tap on a custom node hands on.
struct QVRICHTEXTADDINFO {
  int id = 0;               // A join kind, a competition id or the kind of an activity link.
  std::string text;         // A user or family id in decimal, or a serialised link message.
  engine::ValueMap extras;  // The named values of a template horn's button.
  uint64_t userId = 0;      // Who sent the message.
};

// One segment of rich text.
struct QVRICHTEXT {
  engine::Color color = engine::colors::Black;
  std::string text;
  RICH_ELEMENT_TYPE elementType = RICH_ELEMENT_TEXT;
  std::string image;
  RICH_CUSTOM_TYPE customType = RICH_CUSTOM_NONE;
  QVRICHTEXTADDINFO addInfo;
  int familyLevel = 0;
  int familyBadgeType = 0;
  int familyAuthority = 0;
  int vipType = 0;
  int vipLevel = 0;
  int vipYearFlag = 0;
  int vipMaxShowLevel = 0;
  int hornType = 0;      // The kind of horn that a template's button belongs to.
  std::string imageUrl;  // Replaces `image` once it is downloaded.
};
