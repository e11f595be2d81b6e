#pragma once

#include <string>
#include <vector>

#include "Engine/core/Value.h"
#include "records/DisplayedInfo.h"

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

// A question with two answers, for a spectator or for a player who may become one.
struct WatchDialogInfo {
  enum Action { Watch = 0, Leave = 1, Stay = 2 };
  enum CloseMode { ClosingLeaves = 0, ClosingOnlyCloses = 1 };

  std::string title;
  std::string content;
  std::string leftCaption;
  std::string rightCaption;
  int leftStyle = 0;  // A LabelButtonStyle.
  int rightStyle = 0;
  int leftAction = Stay;
  int rightAction = Stay;
  int closeMode = ClosingLeaves;
};

// A punishment that a moderator is about to hand out.
struct QVMANAGERPUNISHINFO {
  std::string nick;
  std::string punishName;
  std::string punishEvent;  // Dispatched with the user id.
  QVUSERSHOWINFO show;
};

// A notice that must be answered before going on.
struct FORCELOOKTIP {
  std::string title;
  std::vector<std::string> lines;
  std::string confirmCaption;  // Empty for no such button.
  std::string confirmEvent;
  std::string ignoreEvent;
  int fontSize = 26;
  float lineSpacing = 50;
  bool showCheckBox = false;  // Both events then carry whether it is ticked.
};
