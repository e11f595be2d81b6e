#include "web/operations/Command.h"
#include "web/results/Room.h"

using namespace CommonParser;

static void read(JsonView json, EnterRoomResult& result) {
  json("status", result.status)("roomid", result.roomid)("money", result.money)("matchtype", result.matchtype);
  json("roominfo", result.roominfo, parseRoomInfo);
}

static void read(JsonView json, GetRoomInfoResult& result) { json("rooms", result.rooms, parseRoomInfo); }

static void read(JsonView json, FreeChargeResult& result) {
  json("presentmoney", result.presentmoney)("totaltimes", result.totaltimes)("times", result.times);
}

static void read(JsonView json, WinlessCheckResult& result) {
  json("popup", result.popup)("lessnum", result.lessnum)("purchasenum", result.purchasenum);
  json("updatetime", result.updatetime);
}

using QuickEnterRoomCommand = Command<"/quickenterroom/v2", EnterRoomResult>;
using CommonEnterRoomCommand = Command<"/enterroom", EnterRoomResult>;
using GetRoomInfoCommand = Command<"/roominfo", GetRoomInfoResult>;
using FreeChargeCommand = Command<"/freecharge", FreeChargeResult>;
using WinlessCheckCommand = Command<"/purchase/winless/check", WinlessCheckResult>;

bool WebManager::doQuickEnterRoom(WebCallback<EnterRoomResult> done) { return post<QuickEnterRoomCommand>({}, done); }

bool WebManager::doQuickEnterRoom(int playtype, WebCallback<EnterRoomResult> done) {
  return post<QuickEnterRoomCommand>({{"playtype", playtype}}, done);
}

bool WebManager::doQuickEnterRoom(int playtype, int roomid, WebCallback<EnterRoomResult> done) {
  return post<QuickEnterRoomCommand>({{"playtype", playtype}, {"roomid", roomid}}, done);
}

bool WebManager::doCommonEnterRoom(int roomid, WebCallback<EnterRoomResult> done) {
  return post<CommonEnterRoomCommand>({{"roomid", roomid}}, done);
}

bool WebManager::doGetRoomInfo(WebCallback<GetRoomInfoResult> done) { return get<GetRoomInfoCommand>({}, done); }

bool WebManager::doFreeCharge(WebCallback<FreeChargeResult> done) { return post<FreeChargeCommand>({}, done); }

bool WebManager::doWinLessCheck(WebCallback<WinlessCheckResult> done) { return post<WinlessCheckCommand>({}, done); }
