/*
 * Decodes the protobuf messages embedded in table events and merges them into the shared user
 * models. The read functions touch no model: they take a record by value, overwrite the fields
 * that the message covers and return it. The update functions fetch the known record, pass it
 * through the matching read function and store the result. addUserShow builds its record from
 * scratch instead.
 */
#include "Net/Socket/Channels/TableUsers.h"

#include "app/Application.h"
#include "models/user/UserModel.h"
#include "models/user/UserShowInfoModel.h"
#include "zudedIvizodez.pb.h"

namespace {

// A field missing from the buffer reads as its protobuf default, and the read functions write that
// over the known value like any other.
template <class Message>
Message parsed(const std::string& buffer) {
  Message message;
  message.ParseFromString(buffer);
  return message;
}

}  // namespace

namespace table_users {

QVGAMEINFO readGameInfo(const std::string& buffer, QVGAMEINFO info) {
  const auto figures = parsed<GoujiGameInfo>(buffer);
  // The id comes from the message, so it replaces whatever id the passed record had.
  info.id = figures.user_id();
  info.money = figures.moneys();
  info.score = static_cast<int>(figures.scores());
  info.game = figures.games();
  info.win = figures.wins();
  info.draw = figures.draws();
  info.lose = figures.losses();
  info.break_ = figures.breaks();
  info.escape = figures.escapes();
  info.charm = figures.charm();
  info.creditscore = figures.creditscore();
  info.creditlevel = figures.creditlevel();
  info.cardage = figures.cardage();
  info.creditcolor = figures.creditcolor();
  info.creditdesc = figures.creditdesc();
  return info;
}

void updateGameInfo(const std::string& buffer) {
  // Parsed here only for the user id, which is needed to fetch the known figures; readGameInfo
  // parses the buffer again.
  const auto figures = parsed<GoujiGameInfo>(buffer);
  app->userModel->updateGameInfo(readGameInfo(buffer, app->userModel->getGameInfo(figures.user_id())));
}

QVUSERINFO readUserInfo(uint64_t userId, const std::string& buffer, QVUSERINFO info) {
  const auto profile = parsed<UserInfo>(buffer);
  // The caller's id counts here; none is read from the message.
  info.id = userId;
  info.gender = profile.gender();
  info.face = profile.face();
  info.nick = profile.nick();
  info.avatarurl = profile.avatarurl();
  info.avatar = profile.avatar();
  return info;
}

void updateUserInfo(uint64_t userId, const std::string& buffer) {
  if (userId == app->userModel->getMyUserId()) return;
  app->userModel->updateUserInfo(readUserInfo(userId, buffer, app->userModel->getUserInfo(userId)));
}

QVUSERSHOWINFO addUserShow(uint64_t userId, const std::string& buffer) {
  const auto show = parsed<UserShow>(buffer);
  QVUSERSHOWINFO info{.userid = userId,
                      .nameplate = show.nameplate(),
                      .nickstyle = show.nickstyle(),
                      .viplevel = show.viplevel(),
                      .viptype = show.viptype(),
                      .yearflag = show.yearflag(),
                      .rankweight = static_cast<int>(show.rankweight()),
                      .familyid = show.family().familyid(),
                      .familyshort = show.family().short_(),
                      .familyname = show.family().name(),
                      .familylevel = show.family().familylevel(),
                      .badgetype = show.family().badgetype(),
                      .authority = show.family().authority(),
                      .owner = show.owner()};
  for (const NameplateInfo& plate : show.nameplatelist()) {
    info.nameplates.push_back({.id = plate.id(), .nameplateurl = plate.nameplateurl()});
  }
  // Stored only after the nameplates have been added, so the model is handed the complete record.
  app->userShowInfoModel->addUserShowInfo(userId, info);
  return info;
}

}  // namespace table_users
