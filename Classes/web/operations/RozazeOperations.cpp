/*
 * Turns three Rozaze requests into typed results: the config and the records are fetched with get,
 * while /rozaze/pa is sent with post. Each Command alias ties a path to a result type, and the
 * read overload for that type copies the reply's JSON into it.
 */
#include "web/operations/Command.h"
#include "web/results/Rozaze.h"

using namespace CommonParser;

static void read(JsonView json, RozazeConfigResult& result) {
  json("url", result.url)("ver", result.ver);
  for (const JsonView entry : json["grades"].elements()) {
    QVROZAZETYPEINFO grade;
    entry("type", grade.type)("interval", grade.interval)("lefttime", grade.lefttime)("awards", grade.awards);
    entry["cost"]("id", grade.costid)("num", grade.costnum);
    // The first entry of a type wins: emplace refuses a second one, and its multiples are skipped
    // too, so a grade and its multiples come from the same entry. With types 1, 2, 1 the third
    // entry changes nothing.
    if (result.grades.emplace(grade.type, grade).second) entry("multiple", result.multiples[grade.type]);
  }
  for (const JsonView entry : json["awards"].elements()) {
    QVROZAZEITEM item;
    entry("seq", item.seq)("id", item.id)("num", item.num);
    result.items.emplace(item.seq, item);
  }
}

static void read(JsonView json, RozazeResult& result) {
  // After a refusal the awards, cost and multiple keep their initial values.
  if (!result.succeeded()) return;
  json("awards", result.awards)("props", result.props, PropNumKeys{"propid", "propnum"});
  json["cost"]("id", result.costid)("num", result.costnum);
  result.multiple = json["multiple"].asInt();
}

static void read(JsonView json, QVROZAZERECORD& draw) {
  json("time", draw.time)("cost", draw.cost);
  // The stored text is ready to show, with the prefix already in front.
  draw.awards = "转得" + json["awards"].asString();
}

static void read(JsonView json, RozazeRecordResult& result) { json("record", result.items); }

using RozazeConfigCommand = Command<"/rozaze/cfg", RozazeConfigResult>;
using RozazeCommand = Command<"/rozaze/pa", RozazeResult>;
using RozazeRecordCommand = Command<"/rozaze/record", RozazeRecordResult>;

bool WebManager::doGetRozazeConfig(int ver, WebCallback<RozazeConfigResult> done) {
  return get<RozazeConfigCommand>({{"ver", ver}}, done);
}

bool WebManager::doGetRozazePa(int grade, int multiple, int ver, WebCallback<RozazeResult> done) {
  return post<RozazeCommand>({{"grade", grade}, {"multiple", multiple}, {"ver", ver}}, done);
}

bool WebManager::doGetRozazeRecord(WebCallback<RozazeRecordResult> done) { return get<RozazeRecordCommand>({}, done); }
