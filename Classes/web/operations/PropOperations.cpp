#include "web/operations/Command.h"
#include "web/results/Prop.h"

static tagQVPROPINFO parsePropCount(JsonView json) {
  tagQVPROPINFO prop;
  json("id", prop.id)("type", prop.type)("num", prop.num)("time_left", prop.time_left);
  return prop;
}

static void read(JsonView json, tagQVPROPINFO& prop) {
  prop = parsePropCount(json);
  json("status", prop.status, isOne)("title", prop.title)("displaydesc", prop.displaydesc);
}

static void read(JsonView json, QVPROPCONFIG& prop) {
  json("propid", prop.propid)("proptype", prop.proptype)("propdesc", prop.propdesc)("usepropdesc", prop.usepropdesc);
}

static void read(JsonView json, QVPROPCOST& step) { json("min", step.min)("max", step.max)("num", step.num); }

static void read(JsonView json, QVPROPCOSTCONFIG& price) {
  json("propid", price.propid)("propconfig", price.costs)("usednum", price.usednum)("isvalid", price.isvalid, isOne);
}

static void read(JsonView json, charmChange& charm) {
  json("propid", charm.propid)("usecharm", charm.usecharm)("arrivecharm", charm.arrivecharm);
}

static void read(JsonView json, PausePropTimesResult& result) {
  json("proplist", result.proplist)("pausetimes", result.pausetimes);
}

static void read(JsonView json, GetPropsDataResult& result) { json("props", result.items); }
static void read(JsonView json, UsePropResult& result) { json("props", result.items, parsePropCount); }
static void read(JsonView json, EscapeResult& result) { json("escape", result.escape); }
static void read(JsonView json, ScoreClearResult& result) { json("score", result.score); }
static void read(JsonView json, PropConfigResult& result) { json("propinfolist", result.items)("ver", result.ver); }
static void read(JsonView json, PropCostConfigResult& result) { json("propinfolist", result.items); }
static void read(JsonView json, CharmConfigResult& result) { json("charmlist", result.items); }

using GetPropsDataCommand = Command<"/package", GetPropsDataResult>;
using UsePropCommand = Command<"/resign", UsePropResult>;  // The server's name for it.
using PausePropTimesCommand = Command<"/timeprop/pause", PausePropTimesResult>;
using EscapeCommand = Command<"/reset/escape", EscapeResult>;
using ScoreClearCommand = Command<"/reset/score", ScoreClearResult>;
using RecordClearCommand = Command<"/reset/record">;
using PropConfigCommand = Command<"/prop/config", PropConfigResult>;
using PropCostConfigCommand = Command<"/prop/cost/config", PropCostConfigResult>;
using CharmConfigCommand = Command<"/charm/config", CharmConfigResult>;

bool WebManager::doGetPropsDataInfo(WebCallback<GetPropsDataResult> done, bool immediate) {
  return get<GetPropsDataCommand>({}, done, immediate);
}

bool WebManager::doUseProp(int propid, WebCallback<UsePropResult> done) {
  return get<UsePropCommand>({{"propid", propid}}, done);
}

bool WebManager::doPausePropTimes(int propid, WebCallback<PausePropTimesResult> done) {
  return post<PausePropTimesCommand>({{"propid", propid}}, done);
}

bool WebManager::doEscapeClear(int ver, WebCallback<EscapeResult> done) {
  return post<EscapeCommand>({{"ver", ver}}, done);
}

bool WebManager::doScoreClear(int ver, WebCallback<ScoreClearResult> done) {
  return post<ScoreClearCommand>({{"ver", ver}}, done);
}

bool WebManager::doRecordClear(int ver, WebCallback<> done) { return post<RecordClearCommand>({{"ver", ver}}, done); }

bool WebManager::doGetPropConfig(int ver, WebCallback<PropConfigResult> done) {
  return get<PropConfigCommand>({{"ver", ver}}, done);
}

bool WebManager::doGetPropCostConfig(WebCallback<PropCostConfigResult> done, bool immediate) {
  return get<PropCostConfigCommand>({}, done, immediate);
}

bool WebManager::doGetCharmConfig(WebCallback<CharmConfigResult> done, bool immediate) {
  return get<CharmConfigCommand>({}, done, immediate);
}
