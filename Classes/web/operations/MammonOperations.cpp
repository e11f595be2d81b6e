#include "web/operations/Command.h"
#include "web/results/Mammon.h"

using namespace CommonParser;

static void read(JsonView json, QVMAMMONCONFIG& grade) {
  json("type", grade.type)("cost", grade.cost)("awards", grade.awards);
}

static void read(JsonView json, QVMAMMONITEM& item) {
  item.id = leadingNumber(json["id"].asString());
  json("num", item.num);
}

static void read(JsonView json, MammonConfigResult& result) {
  json("url", result.url)("ver", result.ver)("grades", result.items);
  for (QVMAMMONCONFIG& grade : result.items) json("depositmoney", grade.depositmoney);
  for (const JsonView entry : json["awards"].elements()) {
    QVMAMMONITEMS awards;
    entry("seq", awards.seq)("award", awards.items);
    result.awardsets.emplace(awards.seq, awards);
  }
}

static void read(JsonView json, MammonDepositResult& result) {
  json("depositmoney", result.depositmoney)("winmoney", result.winmoney)("totaldepositmoney", result.totaldepositmoney);
  json("money", result.money);
}

static void read(JsonView json, MammonDrawResult& result) { json("awards", result.awards)("cost", result.cost); }

static void read(JsonView json, QVMAMMONRECORDINFO& record) {
  json("type", record.type)("num", record.num)("depositmoney", record.depositmoney)("time", record.time);
  json("awardinfo", record.awards, PropNumKeys{"propid", "propnum"});
}

static void read(JsonView json, MammonRecordResult& result) { json("record", result.items); }

using MammonConfigCommand = Command<"/mammon/cfg", MammonConfigResult>;
using MammonDepositCommand = Command<"/mammon/deposit", MammonDepositResult>;
using MammonDrawCommand = Command<"/mammon/draw", MammonDrawResult>;
using MammonRecordCommand = Command<"/mammon/record", MammonRecordResult>;

bool WebManager::doGetMammonConfig(int ver, WebCallback<MammonConfigResult> done) {
  return get<MammonConfigCommand>({{"ver", ver}}, done);
}

bool WebManager::doMammonDeposit(const QVMAMMONDEPOSIT& deposit, WebCallback<MammonDepositResult> done) {
  return post<MammonDepositCommand>({{"winmoney", deposit.winmoney}}, done);
}

bool WebManager::doMammonDraw(int grade, int ver, WebCallback<MammonDrawResult> done) {
  return post<MammonDrawCommand>({{"grade", grade}, {"ver", ver}}, done);
}

bool WebManager::doGetMammonRecord(WebCallback<MammonRecordResult> done) { return get<MammonRecordCommand>({}, done); }
