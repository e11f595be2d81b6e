/*
 * Turns the tag of a pressed navigation button into the event that opens its feature. What each
 * button does is a row of the table: its click report, whether it needs a login, its event and the
 * event's value. doOrderByTag looks up the row and handles the few tags that need more than that.
 */
#include "controllers/hall/NavPanelController.h"

#include <algorithm>
#include <optional>

#include "config/Profile.h"
#include "models/session/RemoteModel.h"
#include "records/FamilyEvent.h"
#include "util/platform/PlatformFunction.h"

using engine::Payload, engine::Value;

namespace {

constexpr int NotLoggedInPrompt = 0;  // Of the login feedback dialog.
constexpr int Family = 5;
constexpr int CustomerService = 7;
constexpr int SignIn = 12;

// One entry of the bars, by its navigation button id.
struct Entry {
  int tag;
  const char* report;  // Null for none.
  bool needsOnline;
  const char* event;
  // Empty sends the event without a value, which is not the same as sending 0.
  std::optional<int> value;
};

// Rows are found by tag and not by position, and the first match wins, so tags have to stay
// unique.
const Entry Entries[] = {
    {0, "大厅-游戏-点击", true, "EVT_GET_MOREGAME_INFO", 1},
    {1, "大厅-红包-点击", true, "EVT_INVITE_STATUS", std::nullopt},
    {2, "大厅-商城-点击", true, "NTF_SHOW_SHOP", 0},
    {3, "大厅-福利-点击", true, "NTF_GET_FREE_MONEY", std::nullopt},
    {4, "大厅-排行-点击", true, "NTF_SHOW_RANK", std::nullopt},
    {Family, "大厅-家族-点击", false, "EVT_FAMILY", std::nullopt},
    {6, "大厅-录像-点击", true, "EVT_GET_GAME_VIDEO_LIST", std::nullopt},
    {CustomerService, "大厅-客服-点击", false, "NTF_SHOW_CONTACT_US", std::nullopt},
    {9, "大厅-活动-点击", true, "NTF_GET_ACTIVITY_INFO", std::nullopt},
    {10, nullptr, false, "NTF_SHOW_SET", std::nullopt},
    {11, nullptr, false, "NTF_SHOW_HELP", 0},
    {SignIn, nullptr, true, "EVT_GET_SIGNINFO", 0},
    {13, nullptr, true, "EVT_MAIL_UPDATE_LIST", std::nullopt},
    {14, nullptr, true, "EVT_EXCLUSIVEGIFT_CONFIG", 1},
};

}  // namespace

NavPanelController::NavPanelController() : BaseController("NavPanelController") {
  handle({{"NTF_SHOW_MORE_MENU_RESULT", &NavPanelController::doOrderByTag}});
}

void NavPanelController::doOrderByTag(int tag) {
  const auto entry = std::ranges::find(Entries, tag, &Entry::tag);
  // A tag without a row, such as 8, is neither reported nor dispatched.
  if (entry == std::end(Entries)) return;
  // Comes before the login test, so clicks of offline players are reported too.
  if (entry->report) PlatformFunction::reportClickEvent(entry->report);

  // The sign-in view refreshes what it shows in any case, and asks the server only for a player who is online.
  if (tag == SignIn) dispatchEvent("NTF_SIGN_UPDATE_DATA");
  // Offline, tag 2 gets the login prompt in place of the shop, while tag 5 passes.
  if (entry->needsOnline && !app->remoteModel->isOnline()) {
    return dispatchEvent("NTF_SHOW_FEEDBACK_DIALOG", NotLoggedInPrompt);
  }
  // With the further contact ways switched off, the platform's feedback takes the place of the
  // row's event.
  if (tag == CustomerService && !profile::isMoreContactWayEnabled()) return PlatformFunction::showFeedback();
  if (tag == Family) {
    const FamilyEvent open;  // Fetches the family.
    // The event carries the address of a local, valid only until this method returns.
    return dispatchEvent(entry->event, &open);
  }
  // Tag 11 sends 0, for example, and tag 10 an empty payload.
  dispatchEvent(entry->event, entry->value ? Payload(*entry->value) : Payload());
}
