/*
 * Decides what a tap on a link does: by the horn's type first, then by the link's type, it sends
 * an event for others to act on. Links that would take the player elsewhere are refused with a
 * toast during a game, while asking about a player or a family is allowed at any time.
 */
#include "ui/richtext/RichLinks.h"

#include <set>

#include "app/Application.h"
#include "models/session/RemoteModel.h"
#include "models/table/CompeteModel.h"
#include "models/table/GameModel.h"
#include "records/Horn.h"
#include "records/Privy.h"
#include "ui/View.h"
#include "zudedIvizodez.pb.h"

namespace {

// The kinds of link that lead to a private table, in a player's horn and in a template.
const std::set<int> TableLinks = {1, 4};
const std::set<int> TemplateTableLinks = {1, 4, 5};

// Shows the refusal during a game.
bool mayLeaveFor(const std::string& refusal) {
  if (app->gameModel->isInGame()) toast(refusal);
  return !app->gameModel->isInGame();
}

bool mayJoinTable() { return mayLeaveFor("请退回到大厅后再加入吧"); }

void askForPrivateTable(int roomNumber, uint64_t inviter) {
  QVPRIVYROOMQUERY query{.privyid = roomNumber, .jointype = QVPRIVYROOMQUERY::kHorn, .fromuserid = inviter};
  EventWrapper::dispatchEvent("EVT_GET_PRIVY_ROOMINFO", &query);
}

void followJoinButton(const QVRICHTEXTADDINFO& info) {
  // The kind is tested before the game check, so that an unknown kind brings no toast. Text that
  // does not parse as a PrivyPK does nothing.
  if (!TableLinks.contains(info.id) || !mayJoinTable()) return;
  if (PrivyPK link; link.ParseFromString(info.text)) askForPrivateTable(link.privy_tid(), info.userId);
}

void followTemplateButton(const QVRICHTEXTADDINFO& info) {
  if (!TemplateTableLinks.contains(info.id) || !mayJoinTable()) return;
  // Here the room number comes from the extras; without a "tableid" the tap does nothing.
  if (info.extras.contains("tableid")) askForPrivateTable(info.extras.at("tableid").asInt(), info.userId);
}

void enterCompetition(int id) {
  // Both are set before the event, so that its listeners find them in the model.
  app->competeModel->setLastCompete(id);
  app->competeModel->setAutoJoin(true);
  EventWrapper::dispatchEvent("NTF_COMPETE_ENTER");
}

}  // namespace

void followRichLink(RICH_CUSTOM_TYPE type, int hornType, QVRICHTEXTADDINFO info) {
  // Offline, the type is not looked at: the same event goes out for each link.
  if (!app->remoteModel->isOnline()) return EventWrapper::dispatchEvent("NTF_SHOW_FEEDBACK_DIALOG", 0);
  if (hornType == QVHORNINFO::kTemplate) return followTemplateButton(info);
  switch (type) {
    // The text holds the id as digits: "10001" is sent as the number 10001.
    case RICH_CUSTOM_NICK: return EventWrapper::dispatchEvent("EVT_HORN_PLAYER_INFO", Value(info.text).asInt64());
    case RICH_CUSTOM_FAMILYHORN: return EventWrapper::dispatchEvent("EVT_FAMILYHORN_INFO", Value(info.text).asInt());
    case RICH_CUSTOM_JOIN: return followJoinButton(info);
    case RICH_CUSTOM_DUEL:
      if (mayLeaveFor("请退回到大厅后再挑战吧")) EventWrapper::dispatchEvent("EVT_PRIVY_DUEL", 0);
      return;
    case RICH_CUSTOM_COMPETE:
      if (mayLeaveFor("请退回到大厅后再报名吧")) enterCompetition(info.id);
      return;
    case RICH_CUSTOM_ACTIVITY:
      // The address is of this function's own copy, so it is good only until the call returns.
      if (mayLeaveFor("请退回到大厅后再参加吧")) EventWrapper::dispatchEvent("NTF_HORN_ACTIVITY", &info);
      return;
    default: return;
  }
}
