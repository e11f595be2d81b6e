/*
 * Reads the boards, boxes and records of this feature and claims its rewards. Configurations and
 * records are fetched with get, while the two reward requests go through post. The small readers
 * for boxes, cells and board state serve as building blocks for the larger results. Where a result
 * type has no overload of its own, as with DozezRewardResult and DozezBoxCfgResult, it is read
 * through the record it derives from.
 */
#include "web/operations/Command.h"
#include "web/results/Dozez.h"

using namespace CommonParser;

static void read(JsonView json, QVBENKOBOXITEM& box) { json("boxid", box.boxid)("status", box.status); }

static void read(JsonView json, QVBENKOITEM& cell) {
  json("benkoid", cell.benkoid)("id", cell.id)("num", cell.num)("linenum", cell.linenum);
}

static void read(JsonView json, QVBENKOINFO& info) {
  json("energy", info.energy)("timeleft", info.timeleft)("multiplelist", info.multiplelist);
  json("boxinfolist", info.boxinfolist)("lightlist", info.lightlist);
  // The cost is a nested object in the reply but is flattened into three members here, so its id
  // and num do not clash with other keys.
  json["costinfo"]("id", info.costid)("num", info.costnum)("desc", info.costdesc);
}

static void read(JsonView json, QVBENKOCONFIG& board) {
  json("type", board.type)("propinfolist", board.propinfolist);
  // The board's state shares one object with its type and props, so the reader for the state gets
  // the same json and not a child of it.
  read(json, board.info);
}

static void read(JsonView json, DozezCfgResult& result) {
  json("ver", result.ver)("title", result.title)("explainurl", result.explainurl)("url", result.url);
  json("benkoinfolist", result.items);
}

static void read(JsonView json, DozezLight& light) {
  json("type", light.type)("type", light.awardtype)("energy", light.energy)("timeleft", light.timeleft);
  json("benkoid", light.benkoid)("firstlightlinenum", light.firstlightlinenum)("lightlines", light.lightlines);
  json("boxinfolist", light.boxinfolist)("lightlist", light.lightlist);
  // Costs and awards use a named parser instead of an overload of read, because their elements are
  // prop changes whose layout is shared with other operations.
  json("costinfolist", light.costinfolist, parsePropChangeObjects);
  json("awardinfolist", light.awardinfolist, parsePropChangeObjects);
}

static void read(JsonView json, QVBENKOBOXENERGY& option) {
  json("multiple", option.multiple)("energy", option.energy)("desc", option.desc);
}

static void read(JsonView json, QVBENKOBOXCONFIG& box) {
  json("title", box.title)("type", box.type)("status", box.status)("multiple", box.multiple);
  // The pair names the keys that hold a prop's id and its number, as these differ between replies:
  // the family welfare replies use propid and propnum.
  json("rewardlist", box.rewardlist, PropNumKeys{"id", "num"})("multiplelist", box.multiplelist);
}

static void read(JsonView json, DozezBoxRewardResult& result) {
  json("type", result.type)("energy", result.energy)("costenergy", result.costenergy);
  json("rewardlist", result.rewardlist, parsePropChangeObjects)("boxinfolist", result.boxinfolist);
}

static void read(JsonView json, QVBENKORECORD& record) {
  json("createtime", record.createtime)("cost", record.cost);
  // The text is stored with its prefix, ready for display: an award of "10" becomes "获得10". Code
  // that compares it with the server's own value must allow for that.
  record.award = "获得" + json["award"].asString();
}

static void read(JsonView json, DozezRecordResult& result) { json("record", result.records); }

using DozezCfgCommand = Command<"/dozez/cfg", DozezCfgResult>;
using DozezRewardCommand = Command<"/dozez/reward", DozezRewardResult>;
using DozezBoxCfgCommand = Command<"/dozez/box/cfg", DozezBoxCfgResult>;
using DozezBoxRewardCommand = Command<"/dozez/box/reward", DozezBoxRewardResult>;
using DozezRecordCommand = Command<"/dozez/record", DozezRecordResult>;

bool WebManager::doGetDozezConfig(int ver, WebCallback<DozezCfgResult> done) {
  return get<DozezCfgCommand>({{"ver", ver}}, done);
}

bool WebManager::doGetDozezLight(int type, int multiple, int ver, WebCallback<DozezRewardResult> done) {
  // Sent by post in spite of the method's name, as it asks for a reward and not for a
  // configuration.
  return post<DozezRewardCommand>({{"type", type}, {"multiple", multiple}, {"ver", ver}}, done);
}

bool WebManager::doGetDozezBoxConfig(int type, int boxid, WebCallback<DozezBoxCfgResult> done) {
  return get<DozezBoxCfgCommand>({{"type", type}, {"boxid", boxid}}, done);
}

bool WebManager::doGetDozezBoxReward(int type, int boxid, int multiple, WebCallback<DozezBoxRewardResult> done) {
  return post<DozezBoxRewardCommand>({{"type", type}, {"boxid", boxid}, {"multiple", multiple}}, done);
}

bool WebManager::doGetDozezRecord(WebCallback<DozezRecordResult> done) { return get<DozezRecordCommand>({}, done); }
