/*
 * Loads, saves and sends a family's horn message, and fetches the details of a family by its id.
 * The readers look at the reply's code first, which works because Command reads the envelope
 * before it calls them. A failed reply leaves their members untouched. The remaining counts come
 * back from saving and sending as well, so a caller can refresh them without loading the
 * configuration again.
 */
#include "web/operations/Command.h"
#include "web/results/FamilyHorn.h"

static void read(JsonView json, FamilyHornCfgResult& result) {
  if (!result.succeeded()) return;
  // The member template_ has an underscore because template is a C++ keyword. The key in the reply
  // has none, and the same goes for short_ further down.
  json("content", result.content)("contact", result.contact)("template", result.template_);
  json("sendtimeleft", result.sendtimeleft)("savetimeleft", result.savetimeleft)("needhornnum", result.needhornnum);
}

static void read(JsonView json, FamilyHornSaveResult& result) {
  if (result.succeeded()) json("savetimeleft", result.savetimeleft);
}

static void read(JsonView json, FamilyHornSendResult& result) {
  if (result.succeeded()) json("sendtimeleft", result.sendtimeleft)("needhornnum", result.needhornnum);
}

static void read(JsonView json, FamilyHornInfoResult& result) {
  if (!result.succeeded()) return;
  json("name", result.name)("short", result.short_)("rankdesc", result.rankdesc)("familylevel", result.familylevel);
  json("membercnt", result.membercnt)("maxcnt", result.maxcnt)("badgetype", result.badgetype);
}

using FamilyHornCfgCommand = Command<"/family/horn/cfg", FamilyHornCfgResult>;
using FamilyHornSaveCommand = Command<"/family/horn/save", FamilyHornSaveResult>;
using FamilyHornSendCommand = Command<"/family/horn/send", FamilyHornSendResult>;
using FamilyHornInfoCommand = Command<"/family/horn/info", FamilyHornInfoResult>;

bool WebManager::doFamilyHornCfg(WebCallback<FamilyHornCfgResult> done) { return get<FamilyHornCfgCommand>({}, done); }

bool WebManager::doFamilyHornSave(std::string_view content, std::string_view contact,
                                  WebCallback<FamilyHornSaveResult> done) {
  return post<FamilyHornSaveCommand>({{"content", content}, {"contact", contact}}, done);
}

bool WebManager::doFamilyHornSend(WebCallback<FamilyHornSendResult> done) {
  // No text goes with this request: content and contact are sent by doFamilyHornSave alone, so
  // edits that were not saved are not part of it.
  return post<FamilyHornSendCommand>({}, done);
}

bool WebManager::doFamilyHornInfo(int familyid, WebCallback<FamilyHornInfoResult> done) {
  return get<FamilyHornInfoCommand>({{"familyid", familyid}}, done);
}
