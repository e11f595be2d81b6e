/*
 * Fetches the competition configuration and the ranked records, both with requests that carry no
 * variables. The two result readers at the end name the list key, and the element types lead on to
 * the smaller readers for periods, paragraphs, props, stages and conditions. Most members share
 * the name of their key, so the order of the calls in a chain does not matter. The two sections
 * with differing keys go through a parser built for the purpose.
 */
#include "web/operations/Command.h"
#include "web/results/Compete.h"

static void read(JsonView json, QVPERIOD& period) { json("begin", period.begin)("end", period.end); }

static void read(JsonView json, QVCMPEPRRA& paragraph) {
  json("headline", paragraph.headline)("followtxt", paragraph.followtxt);
}

static void read(JsonView json, QVCMPEPROP& prop) {
  json("id", prop.id)("num", prop.num)("type", prop.type)("name", prop.name);
}

static void read(JsonView json, QVCMPERECHARGE& option) {
  json("type", option.type)("num", option.num)("id", option.id)("name", option.name);
}

static void read(JsonView json, QVCMPEPROC& stage) {
  json("processid", stage.processid)("processname", stage.processname)("processdesc", stage.processdesc);
  json("type", stage.type)("enternum", stage.enternum)("risenum", stage.risenum)("games", stage.games);
  json("scorerate", stage.scorerate)("base", stage.base)("out", stage.out)("waitnum", stage.waitnum);
}

static void read(JsonView json, QVCMPECOND& condition) {
  json("minmoney", condition.minmoney)("maxmoney", condition.maxmoney)("week", condition.week)("days", condition.days);
  json("times", condition.times)("desc", condition.desc);
}

// Entry costs and rank rewards have one shape under different keys.
static auto parseSectProp(std::string_view minKey, std::string_view maxKey, std::string_view propsKey) {
  // The lambda copies the three views but not their characters, so the keys must outlive it.
  // String literals, as passed below, last for the whole run.
  return [=](JsonView json) {
    QVSECTPROP section;
    json(minKey, section.min)(maxKey, section.max)(propsKey, section.props);
    return section;
  };
}

static void read(JsonView json, QVCMPEINFO& info) {
  json("competeid", info.competeid)("title", info.title)("iconurl", info.iconurl)("desc", info.desc)("num", info.num);
  json("applytimes", info.applytimes)("type", info.type)("condition", info.condition)("processcfg", info.processcfg);
  json("content", info.content)("costinfo", info.costinfo)("freeremaintimes", info.freeremaintimes);
  // The key cost occurs on two levels: the outer one selects the section, the inner one its props.
  // A section with mintimes 1 and maxtimes 3 gives min 1 and max 3.
  json("cost", info.cost, parseSectProp("mintimes", "maxtimes", "cost"));
  json("reward", info.reward, parseSectProp("min", "max", "prop"));
  // Each entry is an object of which the type alone is kept, so entries with types 2 and 5 add 2
  // and 5 to the list. The values are appended, which means that reading into an info that is
  // already filled would extend its list.
  for (const JsonView apply : json["applytypelist"].objects()) info.applytypelist.push_back(apply["type"].asInt());
}

static void read(JsonView json, QVCMPERECORD& record) {
  json("userid", record.userid)("rank", record.rank)("title", record.title)("time", record.time);
  json("rewardlist", record.rewardlist);
}

static void read(JsonView json, CompeteConfigResult& result) { json("info", result.infos); }
static void read(JsonView json, CompeteRecordResult& result) { json("record", result.records); }

using CompeteConfigCommand = Command<"/compete/cfg", CompeteConfigResult>;
using CompeteRecordCommand = Command<"/compete/record", CompeteRecordResult>;

bool WebManager::doGetCompeteConfig(WebCallback<CompeteConfigResult> done) {
  return get<CompeteConfigCommand>({}, done);
}

bool WebManager::doGetCompeteRecord(WebCallback<CompeteRecordResult> done) {
  return get<CompeteRecordCommand>({}, done);
}
