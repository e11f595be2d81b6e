#include "web/operations/Command.h"
#include "web/results/Replay.h"

static void read(JsonView json, QVVIDEOROOMINFO& room) {
  json("roomid", room.roomid)("roomtype", room.roomtype)("privytype", room.privytype)("playtype", room.playtype);
  json("chatlevel", room.chatlevel)("cheatlevel", room.cheatlevel)("basepoint", room.basepoint)("cost", room.cost);
  json("roomname", room.roomname)("tribute", room.tribute, isNonZero);
  if (room.cheatlevel == 0) room.cheatlevel = 1;
}

static void readSetting(JsonView json, QVPLAYBACKCONFIG& hand) {
  json("status", hand.status)("playbackid", hand.playbackid)("url", hand.url)("tableid", hand.tableid);
  json("playtime", hand.playtime)("endtime", hand.endtime)("currcnt", hand.currcnt)("scoringmodel", hand.scoringmodel);
  json("roominfo", hand.roominfo);
}

static void readOutcome(JsonView json, QVPLAYBACKCONFIG& hand) {
  json("resulttype", hand.resulttype)("scorechg", hand.scorechg)("moneychg", hand.moneychg)("rank", hand.rank);
  json("declare", hand.declare)("point", hand.point)("burn", hand.burn)("burned", hand.burned)("burncnt", hand.burncnt);
  json("burnedcnt", hand.burnedcnt)("stifle", hand.stifle)("stifled", hand.stifled);
  json["roominfo"]("totalgames", hand.roominfo.totalgames);
  const JsonView guess = json["guesscard"];
  guess("guesstype", hand.guesstype)("guesstypename", hand.guesstypename)("guessnum", hand.guessnum);
  guess("awardmoney", hand.awardmoney)("guessedgames", hand.guessedgames)("totalgames", hand.guesstotalgames);
}

static QVPLAYBACKCONFIG parseListEntry(JsonView json) {
  QVPLAYBACKCONFIG hand;
  readSetting(json, hand);
  readOutcome(json, hand);
  json("escape", hand.escape, isNonZero)("props", hand.props, [](JsonView prop) { return prop["propid"].asInt(); });
  json["roominfo"]("tribute", hand.roominfo.tribute, isPositive);
  return hand;
}

// The newest hand comes first, so the hands of one run have falling numbers.
static void markRuns(std::vector<QVPLAYBACKCONFIG>& hands) {
  bool group = false;
  int previous = 0;
  for (QVPLAYBACKCONFIG& hand : hands) {
    const bool startsRun = hand.currcnt == hand.roominfo.totalgames || hand.escape || hand.currcnt >= previous;
    if (startsRun) group = !group;
    hand.group = group;
    previous = hand.currcnt;
  }
}

static void read(JsonView json, GetGameVideoListResult& result) {
  if (!result.succeeded()) return;
  json("playinfolist", result.items, parseListEntry)("maxnum", result.maxnum);
  markRuns(result.items);
}

static void read(JsonView json, GetGameVideoResult& result) {
  if (result.succeeded()) readSetting(json["playinfo"], result);
}

static void read(JsonView json, GetVideoAbstractResult& result) {
  if (!result.succeeded()) return;
  readSetting(json["playinfo"], result);
  readOutcome(json["playinfo"], result);
}

using GetGameVideoListCommand = Command<"/get/playinfo/list", GetGameVideoListResult>;
using GetGameVideoCommand = Command<"/get/playinfo/v2", GetGameVideoResult>;
using GetVideoAbstractCommand = Command<"/get/playinfo/abstract", GetVideoAbstractResult>;

bool WebManager::doGetGameVideoList(WebCallback<GetGameVideoListResult> done) {
  return get<GetGameVideoListCommand>({}, done);
}

bool WebManager::doGetGameVideo(std::string_view playbackid, WebCallback<GetGameVideoResult> done) {
  return get<GetGameVideoCommand>({{"playbackid", playbackid}}, done);
}

bool WebManager::doGetVideoAbstract(std::string_view playbackid, WebCallback<GetVideoAbstractResult> done) {
  return get<GetVideoAbstractCommand>({{"playbackid", playbackid}}, done);
}
