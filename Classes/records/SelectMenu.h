#pragma once

#include <string>
#include <vector>

#include "Engine/core/Geometry.h"

// A drop-down list of text buttons.
struct QVSELECTMENUOBJ {
  std::vector<int> ids;  // Reported when an item is chosen.
  std::vector<std::string> texts;
  std::vector<bool> badges;  // Which items show their count.
  std::vector<int> counts;
  engine::Size panelSize;
  engine::Size clipSize;
  std::string picture;  // Of each button.
  engine::Color colour;
  engine::Size itemSize;
  int fontSize = 0;
  int gap = 0;
  int baseY = 0;  // The bottom edge of the first button.
};

// A drop-down row of picture buttons.
struct QVSELECTIMGMENUOBJ {
  std::vector<int> ids;
  std::vector<std::string> texts;
  std::vector<std::string> pictures;
  std::vector<bool> newMarks;
  engine::Size panelSize;
  engine::Size clipSize;
  engine::Color colour;
  int fontSize = 0;  // 0 draws no captions.
  int spacing = 0;
  int leftMargin = 0;
  int rightMargin = 0;
  int gap = 0;  // Between a picture and its caption.
};
