/*
 * Runs the phone-credit match from its information to a seat at a table. The information reply is
 * stored in the model, and the checks before an application read cost, least beans and opening
 * hours from there. Those checks form a chain (beans, closing time, opening window) in which each
 * either stops with a confirmation or goes on to the next; the player's answer comes back as a
 * step that resumes the chain. Joining and changing tables both store the new room and end in
 * takeSeat.
 */
#include "controllers/mobilefee/MobileFeeController.h"

#include <ctime>
#include <regex>
#include <vector>

#include "Engine/core/Clock.h"
#include "Engine/core/Log.h"
#include "app/Screens.h"
#include "models/session/RemoteModel.h"
#include "models/table/MobileFeeModel.h"
#include "models/table/RoomModel.h"
#include "models/user/UserModel.h"
#include "records/HallStart.h"
#include "web/WebManager.h"
#include "web/results/MobileFee.h"

using engine::Value, engine::ValueMap;

namespace {

// With this code or TooFewBeansToJoin, the failure event also carries the beans needed and held.
constexpr int TooFewBeansToApply = 1252;
constexpr int TooFewBeansToJoin = 1281;
constexpr int InformationStale = 1285;
// An application this many minutes or fewer before the close asks for confirmation first.
constexpr int ClosingMinutes = 60;
constexpr int AutoMatch = 2;  // The match type of a room whose table seats the player itself.

MobileFeeModel* match() { return app->mobileFeeModel; }

// Makes times of one day comparable as plain numbers: 21:30 becomes 1290.
int minuteOfDay(int hours, int minutes) { return hours * 60 + minutes; }

// The reading is in the device's local time zone.
int nowMinuteOfDay() {
  const std::time_t now = engine::clock::nowSeconds();
  std::tm reading{};
  localtime_r(&now, &reading);
  return minuteOfDay(reading.tm_hour, reading.tm_min);
}

// Every run of digits in the opening hours, in order.
std::vector<int> numbersOf(const std::string& text) {
  // For example, "10:00-12:30" gives 10, 0, 12 and 30. Text without digits gives an empty list.
  std::vector<int> numbers;
  const std::regex digits("\\d+");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), digits); it != std::sregex_iterator(); ++it)
    numbers.push_back(std::atoi(it->str().c_str()));
  return numbers;
}

// The number is a Confirmation value, which tells the listener what to ask.
void confirm(int confirmation) { EventWrapper::dispatchEvent("NTF_APPLY_MOBILEFEE", confirmation); }

// A refusal's map; one for too few beans also says how many are needed and held.
ValueMap refusal(const WebResult& result, bool withMoney) {
  ValueMap failure{{"code", result.code}, {"message", result.reason}};
  if (withMoney) {
    // The options arrive as text; atoi turns text that does not start with a number into 0.
    failure["minmoney"] = std::atoi(BaseController::getValue(result, "minmoney").c_str());
    failure["mymoney"] = std::atoi(BaseController::getValue(result, "money").c_str());
  }
  return failure;
}

}  // namespace

MobileFeeController::MobileFeeController() : BaseController("MobileFeeController") {
  // Four handlers take no argument and go through online. The apply step has one, so it makes the
  // same check itself.
  handle({
      {"EVT_MOBILEFEE_INFO", [this] { online(&MobileFeeController::doGetMobileFeeInfo); }},
      {"EVT_JOIN_MOBILEFEE", [this] { online(&MobileFeeController::doJoinMobileFee); }},
      {"EVT_APPLY_MOBILEFEE", &MobileFeeController::onApplyStep},
      {"EVT_MOBILEFEE_CHANGE", [this] { online(&MobileFeeController::doChangeMobileFee); }},
      {"EVT_GAME_TO_MOBILEFEE", [this] { online(&MobileFeeController::doGameToMobileFee); }},
  });
}

// Offline, the feedback dialog takes the place of the handler, and no request is sent.
void MobileFeeController::online(void (MobileFeeController::*handler)()) {
  if (!app->remoteModel->isOnline()) return dispatchEvent("NTF_SHOW_FEEDBACK_DIALOG", 0);
  (this->*handler)();
}

void MobileFeeController::doGetMobileFeeInfo() {
  dispatchEvent("NTF_MOBILEFEE_INFO_BEGIN");
  engine::log::info("MobileFeeController::doGetMobileFeeInfo");
  app->webManager->doGetMobileFeeInfo(request()
                                          .overlay(false)
                                          .logs("MobileFeeController::onGetMobileFeeInfo >>> ")
                                          .onRefusal([](const WebResult& result) {
                                            dispatchEvent("NTF_MOBILEFEE_INFO_FAILED", refusal(result, false));
                                          })
                                          .then([](const MobileFeeInfoResult& result) {
                                            match()->setMobileFeeInfo(result);
                                            dispatchEvent("NTF_MOBILEFEE_INFO_FINISH");
                                          }));
}

// The confirmations answer with the step to go on from.
void MobileFeeController::onApplyStep(std::optional<int> step) {
  if (!app->remoteModel->isOnline()) return dispatchEvent("NTF_SHOW_FEEDBACK_DIALOG", 0);
  // No step means a fresh application, which starts at the first check.
  if (!step) return checkApplyMoney();
  // The steps share their numbers with Confirmation, and each resumes after the check that raised
  // it: 0, few beans left, goes on to the closing time; 1, ending soon, to the window; 2, out of
  // hours, to the plain confirmation; 3 applies. After 4, ended, there is nothing to go on to.
  switch (*step) {
    case 0: return checkApplyEndTime();
    case 1: return checkApplyInTime();
    case 2: return confirm(Confirm);
    case 3: return doApplyMobileFee();
    default: return;
  }
}

void MobileFeeController::checkApplyMoney() {
  const QVMOBILEFEEINFO info = match()->getMobileFeeInfo();
  const auto beans = static_cast<int64_t>(app->userModel->getMyDisplayedInfo().money);
  if (beans < info.applycost) {
    return dispatchEvent("NTF_MONEY_NOT_ENOUGH",
                         ValueMap{{"minmoney", info.minmoney},
                                  {"mymoney", static_cast<int64_t>(app->userModel->getMyGameInfo().money)},
                                  {"toshop", false},
                                  {"haswatchgame", false}});
  }
  // With a cost of 1000 and a minimum of 2000, 999 beans are refused, 1000 to 3000 ask for
  // confirmation, and 3001 pass. The cost is widened before the addition so that the sum is made
  // in 64 bits.
  if (beans <= static_cast<int64_t>(info.applycost) + info.minmoney) return confirm(FewBeansLeft);
  checkApplyEndTime();
}

// The day's last closing time ends the text.
void MobileFeeController::checkApplyEndTime() {
  // The match keeps positions in this string, so it has to be a named variable that outlives the
  // reading of the groups.
  const std::string hours = match()->getMobileFeeInfo().time;
  std::smatch last;
  // The leading part is lazy so that the hour keeps all its digits: "10:00-21:30" gives 21 and 30,
  // where a greedy one would leave only the 1 of 21. Text that does not end in a time skips this
  // check.
  if (!std::regex_match(hours, last, std::regex(".*?(\\d+):(\\d+)$"))) return checkApplyInTime();
  const int end = minuteOfDay(std::atoi(last[1].str().c_str()), std::atoi(last[2].str().c_str()));
  const int now = nowMinuteOfDay();
  // With a close at 21:30, or 1290, an application at 1290 is too late, one from 1230 to 1289 asks
  // for confirmation, and one at 1229 goes on to the window check.
  if (now >= end) return confirm(Ended);
  if (end - now <= ClosingMinutes) return confirm(EndingSoon);
  checkApplyInTime();
}

// Each four numbers are a window: its start and its end, which it excludes.
void MobileFeeController::checkApplyInTime() {
  const std::vector<int> numbers = numbersOf(match()->getMobileFeeInfo().time);
  const int now = nowMinuteOfDay();
  // "10:00-12:30" covers minutes 600 to 749. Writing the bound as i + 4 leaves out an incomplete
  // last group and does not wrap around when the list is short.
  for (size_t i = 0; i + 4 <= numbers.size(); i += 4) {
    const int start = minuteOfDay(numbers[i], numbers[i + 1]);
    const int end = minuteOfDay(numbers[i + 2], numbers[i + 3]);
    if (start <= now && now < end) return confirm(Confirm);
  }
  // Also reached when the hours held no complete window.
  confirm(OutOfHours);
}

void MobileFeeController::doApplyMobileFee() {
  dispatchEvent("NTF_APPLY_MOBILEFEE_BEGIN");
  engine::log::info("MobileFeeController::doApplyMobileFee");
  app->webManager->doApplyMobileFee(
      request()
          .overlay(false)
          .logs("MobileFeeController::onApplyMobileFee >>> ")
          .onRefusal([](const WebResult& result) {
            dispatchEvent("NTF_APPLY_MOBILEFEE_FAILED", refusal(result, result.code == TooFewBeansToApply));
          })
          .then([](const MobileFeeApplyResult& result) {
            // The entry, the beans and the fee are all updated before the finish event, so that
            // its listeners see them. The amount taken is the one in the reply, not the cost
            // stored with the information.
            match()->updateEntryMatchStatus(true);
            app->userModel->updateMyQdouByDelete(app->userModel->getMyDisplayedInfo().money, result.applycost);
            match()->setApplyFee(result.applycost);
            dispatchEvent("NTF_APPLY_MOBILEFEE_FINISH");
          }));
}

void MobileFeeController::doJoinMobileFee() {
  dispatchEvent("NTF_JOIN_MOBILEFEE_BEGIN");
  engine::log::info("MobileFeeController::doJoinMobileFee");
  app->webManager->doJoinMobileFee(request()
                                       .overlay(false)
                                       .logs("MobileFeeController::onJoinMobileFee >>> ")
                                       .onRefusal([this](const WebResult& result) { onJoinRefused(result); })
                                       .then([](const MobileFeeJoinResult& result) {
                                         app->roomModel->setCurrentMobileFee(result.room);
                                         dispatchEvent("NTF_JOIN_MOBILEFEE_FINISH");
                                         // takeSeat reads the current room, so the room has to be
                                         // stored before this call.
                                         takeSeat();
                                       }));
}

// Stale information is fetched again instead.
void MobileFeeController::onJoinRefused(const WebResult& result) {
  // The failure event is skipped here, and the join is not repeated: the player gets the new
  // information and has to join again.
  if (result.code == InformationStale) return doGetMobileFeeInfo();
  dispatchEvent("NTF_JOIN_MOBILEFEE_FAILED", refusal(result, result.code == TooFewBeansToJoin));
}

void MobileFeeController::doChangeMobileFee() {
  dispatchEvent("NTF_CHANGE_MOBILEFEE_BEGIN");
  engine::log::info("MobileFeeController::doChangeMobileFee");
  app->webManager->doChangeTableMobileFee(
      request()
          .overlay(false)
          .logs("MobileFeeController::onChangeMobileFee >>> ")
          .onRefusal([](const WebResult& result) { dispatchEvent("SHOW_GAME_ERROR", result.reason); })
          .then([](const MobileFeeChangeTableResult& result) {
            // The match and the room id are replaced before takeSeat looks at the current room.
            app->remoteModel->setMatchInfo(result);
            app->roomModel->setCurrentRoomId(result.roomid);
            dispatchEvent("NTF_CHANGE_MOBILEFEE_FINISH");
            takeSeat();
          }));
}

void MobileFeeController::takeSeat() {
  // An automatic match opens the table's scene directly; for other match types the start is left
  // to the listeners of the event.
  if (app->roomModel->getCurrentRoomInfo().matchtype == AutoMatch) return screens::openOnlineTable(true);
  dispatchEvent("EVT_AUTO_START");
}

void MobileFeeController::doGameToMobileFee() {
  // The page with the matches is opened only when their information has already been fetched;
  // otherwise the player lands on the main page.
  const bool known = match()->hasGotMobileFeeInfo();
  screens::openHall(known ? HallPage::WithMatches : HallPage::Main, HallTip::None, true);
}
