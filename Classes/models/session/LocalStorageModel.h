#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "models/Model.h"
#include "records/Payment.h"
#include "records/Privy.h"
#include "records/Stored.h"

// What the device remembers between runs. Setters write through at once, unless they say otherwise.
class LocalStorageModel : public Model {
 public:
  LocalStorageModel() : Model("LocalStorageModel") {}

  void init() override;

  std::string getRecordUserName() const { return userName_; }
  std::string getRecordPassword() const { return password_; }
  bool hasRecordLogin() const { return !userName_.empty() && !password_.empty(); }
  // Does nothing unless both are given.
  void setRecordLogin(const std::string& name, const std::string& password);
  void clearRecordLogin();
  // A `LoginType`.
  int getRecordLoginType() const { return loginType_; }
  void setRecordLoginType(int type);

  // Up to three accounts, the one saved longest ago first.
  std::vector<QVACCOUNTINFO> getRecordAccountInfo() const { return accounts_; }
  bool hasRecordAccount() const { return !accounts_.empty(); }
  QVACCOUNTINFO getAccountInfo(uint64_t userId) const;
  bool hasAccountInfo(uint64_t userId) const;
  // Names match whatever the case of their ASCII letters.
  QVACCOUNTINFO getAccountInfo(const std::string& name) const;
  bool hasAccountInfo(const std::string& name) const;
  void saveRecordAccountInfo(const QVACCOUNTINFO& account);
  void removeRecordAccountInfo(uint64_t userId);
  void setMaxMemberInfo(int level);

  std::string getWeChatVerifyToken() const { return weChatToken_; }
  void setWeChatVerifyToken(const std::string& token);
  QVVERIFYTOKENINFO getLoginVerifyToken() const;
  void setLoginVerifyToken(const QVVERIFYTOKENINFO& info);

  // The last room entered. Values below 1 are ignored.
  int getRecordPlayType() const { return playType_; }
  void setRecordPlayType(int type);
  int getRecordRoomId() const { return roomId_; }
  void setRecordRoomId(int id);
  // The last choice among the hall's extra play types, 3 to 6.
  int getNextMorePlayType() const;
  void setNextMorePlayType(int type);

  int getRecordOnlineGameCount() const { return onlineGameCount_; }
  void addRecordOnlineGameCount();
  int getRecordOfflineGameCount() const { return offlineGameCount_; }
  void addRecordOfflineGameCount();

  PayType getPayType() const { return payType_; }
  void setPayType(PayType type);
  bool getPersonalized() const { return personalized_; }
  void setPersonalized(bool on);
  // Whether replays show every hand open.
  bool getShowVideo() const { return showVideoHand_; }
  void setShowVideo(bool on);

  // The shields read false until resetShield() has loaded them.
  bool getChatShield() const { return chatShield_; }
  void setChatShield(bool on);
  bool getHornShield() const { return hornShield_; }
  void setHornShield(bool on);
  void resetShield();

  // True once the policy is accepted and the application holds the permissions that it needs.
  bool getCheckPolicy() const;
  void setCheckPolicy(bool accepted);
  // Unticks the login panel's agreement box for this run only: the consent given stays stored for the next start.
  void untickPolicy() { checkPolicy_ = false; }
  // Only ever rises.
  int getPolicyVersion() const { return policyVersion_; }
  void setPolicyVersion(int version);

  // Whether a notice that was confirmed on the date stored under `key` is due again.
  bool isAfterOneWeek(const std::string& key) const;
  void setAfterOneWeek(const std::string& key, const std::string& date);

  // The last private table. Its settings wait in memory until the server has created it.
  void setRecordPrivyInfo(const QVPRIVYGAME& pendingPrivy) { pendingPrivy_ = pendingPrivy; }
  void saveRecordPrivyInfo(int rounds);
  // Also sets the round total to that table's.
  QVPRIVYGAME getRecordPrivyInfo();
  bool isHaveLastPrivy() const;
  void saveRecordPrivyRule(const QVPLAYCONF& playConfig);
  std::vector<QVRULECONF> getRecordPrivyRule() const;

  // At most one report for each pair of players.
  std::vector<QVREPORTCHATINFO> getReportChatInfo() const;
  void addReportChatInfo(const QVREPORTCHATINFO& report);
  void delReportChatInfo(const QVREPORTCHATINFO& report);

  // These live in memory only; the menu type until it is saved.
  QVACCOUNTINFO getCurLoginAccount() const { return currentAccount_; }
  void setCurLoginAccount(const QVACCOUNTINFO& currentAccount) { currentAccount_ = currentAccount; }
  bool getShowLogin() const { return showLogin_; }
  void setShowLogin(bool showLogin) { showLogin_ = showLogin; }
  int getRoundTotal() const { return roundTotal_; }
  void setRoundTotal(int roundTotal) { roundTotal_ = roundTotal; }
  int getCompeteMenuType() const { return competeMenuType_; }
  void setCompeteMenuType(int competeMenuType) { competeMenuType_ = competeMenuType; }
  void saveCompeteMenuType() const;

 private:
  void storeLogin(const std::string& name, const std::string& password);
  const QVACCOUNTINFO* findAccount(const std::string& name) const;
  void loadAccountInfo();
  void saveAccountInfo() const;
  void saveReportChatInfo(const std::vector<QVREPORTCHATINFO>& reports);

  std::string userName_;
  std::string password_;
  int loginType_ = kNoLogin;
  std::vector<QVACCOUNTINFO> accounts_;
  QVACCOUNTINFO currentAccount_;
  std::string weChatToken_;
  int playType_ = 0;
  int roomId_ = 0;
  int onlineGameCount_ = 0;
  int offlineGameCount_ = 0;
  PayType payType_{};
  bool personalized_ = true;
  bool showVideoHand_ = false;
  bool chatShield_ = false;
  bool hornShield_ = false;
  bool checkPolicy_ = false;
  int policyVersion_ = 0;
  QVPRIVYGAME pendingPrivy_;
  bool showLogin_ = false;
  int roundTotal_ = 0;
  int competeMenuType_ = 1;
};
