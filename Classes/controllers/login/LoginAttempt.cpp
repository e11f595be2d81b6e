#include "controllers/login/LoginAttempt.h"

#include "app/Application.h"
#include "models/LoginReset.h"
#include "models/rewards/RewardMoneyModel.h"
#include "models/session/ExperienceModel.h"
#include "models/session/LocalStorageModel.h"
#include "models/session/RemoteModel.h"
#include "models/social/FamilyModel.h"
#include "models/user/MemberModel.h"
#include "models/user/UserModel.h"
#include "web/ImageLoader.h"
#include "web/results/Login.h"

namespace {

void resetModels() {
  resetModelsForLogin();
  ImageLoader::getInstance()->clear();
}

void setCommonLoginResult(const LoginResult& result, LoginType type) {
  app->remoteModel->setConnInfo(result.connsvrd);
  app->remoteModel->setGameSession(result.session_key);

  UserModel* user = app->userModel;
  user->setMyUserId(result.userinfo.id);
  user->setUserInfoCost(result.userinfocost);
  user->updateUserInfo(result.userinfo);
  user->setUserInfoTime(result.userinfotime);
  user->setChangeBindTime(result.mobiletime);
  user->setChangeMailTime(result.emailboxtime);
  user->setAuthLevel(result.authlevel);

  app->memberModel->setMemberInfo(result.vipinfo);
  app->familyModel->setMyFamily(result.myfamily);
  app->familyModel->setMyFamilyCopper(result.familycopper);
  app->familyModel->setMyAuthority(result.authority);
  user->setRealName(result.realnameinfo);
  user->setRealNameLevel(result.realnamelevel);
  app->rewardMoneyModel->setBeInvitedMoney(result.beinvitedmoney);
  app->remoteModel->setLoginType(type);
  app->localStorageModel->setRecordLoginType(type);
  app->experienceModel->setLeftTime(result.experiencelefttime);
  app->experienceModel->setStatus(result.experiencestatus);
}

void rememberAccount(const LoginAttempt& attempt, const LoginResult& result) {
  LocalStorageModel* storage = app->localStorageModel;
  const QVUSERINFO& user = result.userinfo;
  const QVACCOUNTINFO account{.name = attempt.account,
                              .password = attempt.password,
                              .nick = user.nick,
                              .face = user.face,
                              .avatarurl = user.avatarurl,
                              .avatar = user.avatar,
                              .userid = user.id,
                              .viptype = result.vipinfo.viptype,
                              .viplevel = result.vipinfo.viplevel,
                              .yearflag = result.vipinfo.yearflag,
                              .maxviplevel = storage->getAccountInfo(user.id).maxviplevel};
  storage->saveRecordAccountInfo(account);
  storage->setCurLoginAccount(account);
}

}  // namespace

void adoptLogin(const LoginAttempt& attempt, const LoginResult& result) {
  resetModels();
  setCommonLoginResult(result, attempt.type);

  LocalStorageModel* storage = app->localStorageModel;
  storage->setRecordLogin(attempt.account, attempt.password);
  app->userModel->setUserName(attempt.account);
  storage->setLoginVerifyToken({result.userinfo.id, result.verifytoken, attempt.type});
  if (attempt.type == kCommonLogin) rememberAccount(attempt, result);
  if (attempt.type == kWeChatLogin) storage->setWeChatVerifyToken(result.wxverifytoken);
}
