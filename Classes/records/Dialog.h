#pragma once

#include <string>

#include "Engine/core/Value.h"

struct QVBUTTONINFO {
  std::string text;   // Empty for no such button.
  std::string event;  // Dispatched when it is pressed, unless empty.
  engine::Value payload;
};

// A message with up to two buttons.
struct QVCOMMONDIALOG {
  std::string title;
  std::string content;
  QVBUTTONINFO greenButton;
  QVBUTTONINFO blueButton;
  QVBUTTONINFO closeButton;  // What closing dispatches; its text is not shown.
  bool hideClose = false;
  bool closeOnOutside = false;  // A tap outside the box, or the back key, closes it.
};

// Three lines with a cancel and a confirm button.
struct COMMONCONTENT {
  enum Type { kReportChat, kGoodComment, kRecordClear, kPrivy };

  std::string title;
  std::string line1;
  std::string line2;
  std::string line3;
  std::string cancelText;  // Empty for no such button.
  std::string confirmText;
  int type = kReportChat;
  bool twoButtons = false;
};
