#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "models/Model.h"
#include "records/Mail.h"

// My mailbox. Changes of the unread count are announced by "NTF_MAIL_UPDATE_COUNT".
class MailModel : public Model {
 public:
  MailModel() : Model("MailModel") {}

  // The values of a mail's status.
  enum Status { Unread = 0, Read = 1 };

  void reset() override { state_ = {}; }

  int getTotal() const { return state_.total; }
  void setTotal(int total) { state_.total = total; }
  int getUnread() const { return state_.unread; }
  void setUnread(int unread) { state_.unread = unread; }
  int getVersion() const { return state_.version; }
  void setVersion(int version) { state_.version = version; }
  // The server's.
  std::tm getCurDate() const { return state_.date; }
  void setCurDate(const std::tm& date) { state_.date = date; }
  void updateMailUnread(int total, int unread);
  void updateUnread() const;

  // The mails are replaced only by a new version, or when forced; the counts and the date always.
  void updateMailList(int total, int unread, int version, const std::string& date, const std::vector<QVMAIL>& mails,
                      bool force);
  // Newest first.
  std::vector<QVMAIL> getMailList() const { return state_.mails; }
  QVMAIL getMail(const std::string& id) const;
  bool isGotDetail(const std::string& id) const { return getMail(id).hasdetail; }
  // These two ignore a mail that is not stored.
  void updateMailContent(const QVMAIL& mail);
  void updateMailAttach(const std::string& id, const std::string& expiry, bool taken);

  // Whether an attachment waits in any mail, or in one of that status.
  bool isHaveUnclaimed() const;
  bool isHaveUnclaimed(int status) const;
  // Whole days from the server's date; negative for the past.
  int getRemainDays(const std::string& date) const;

  // Whether it is time to fetch the counts again.
  bool isFreshable() const;
  void updateFreshTime();

 private:
  struct State {
    int total = 0;
    int unread = 0;
    int version = 0;
    std::tm date{};
    std::vector<QVMAIL> mails;
    int64_t freshTime = 0;
  } state_;
};
