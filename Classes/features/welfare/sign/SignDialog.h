#pragma once

#include <optional>
#include <string>
#include <vector>

#include "records/Shop.h"
#include "records/SignIn.h"
#include "ui/dialogs/BaseDialog.h"

// One piece of a coloured line of text.
struct SIGNLABELDEF {
  std::string text;
  Color color;
};

// The daily sign-in: the month as a calendar with the signed days circled and the next box marked, a board to sign
// today, re-sign a missed day with a card or become a member, and the streak's progress towards its four boxes.
class SignDialog : public BaseDialog, public EventWrapper {
 public:
  // The kinds of its buttons.
  enum Button { Sign = 0, Resign = 2, MemberDay = 3, Renew = 4, BecomeMember = 5, BuyCards = 6 };

  static SignDialog* create() { return build<SignDialog>(); }
  bool init();

  void onEnter() override;
  void onExit() override;
  void onTouchEnded(const Touch& touch) override;

  // Where day `day` stands: its column (0 Sunday) and its line (1 the first under the weekday names). A sixth week
  // shares the first line, left of the 1st.
  static std::pair<int, int> cellOf(int firstWeekday, int day);
  // The box (1-4) whose marker goes on the calendar, and its day: a the last signed day, b the streak, c the days of
  // the month, t the highest box given.
  static std::optional<std::pair<int, int>> nextBox(int a, int b, int c, int t);
  // The width of the progress fill for f days of a month of `days`, and how many box marks it reaches.
  static std::pair<float, int> progressOf(int f, int days);
  // The second line of the re-sign board, empty when nothing may be re-signed, and whether re-signing is offered.
  static std::pair<std::vector<SIGNLABELDEF>, bool> resignLine(int missed, int left);
  // The days before today left unsigned, counted from the first day that the account could sign.
  static int missedDays(int today, int firstDay, const std::vector<int>& signedDays);

 protected:
  void initView() override;
  void onClose(MenuItem* sender) override;
  void onTouchBlank() override { onClose(nullptr); }

 private:
  void layoutMonth();
  void buildCalendar();
  void buildBoard();
  void buildSignView(Node* board);
  void buildResignView(Node* board);
  void buildProgress();
  void onMenuClick(int type);
  void onMenuGift(MenuItem* box, Vec2 at, int step);
  void closePopup();
  void buy(const QVSHOPITEMINFO& item, int position);
  void onSignFinish();
  void onResignFinish();
  void onReward(const std::string& title);
  void onMemberConfigFinish();
  void onSignInfoUpdate();

  RefPtr<Node> content_;
  RefPtr<Node> popups_;
  MenuItem* openBox_ = nullptr;
  int firstWeekday_ = 0;
  int daysInMonth_ = 30;
  int year_ = 0;
  int month_ = 1;
  int today_ = 1;
  bool signedHere_ = false;
  bool bannerPressed_ = false;
  QVSIGNINFO info_;
  std::vector<Vec2> dayPlaces_;
};
