#include "models/social/MailModel.h"

#include <algorithm>
#include <functional>

#include "Engine/core/Clock.h"
#include "models/Countdown.h"
#include "models/Lookup.h"
#include "util/TimeUtil.h"

using util::TimeUtil;

namespace {

constexpr int SecondsBetweenRefreshes = 300;

int64_t secondsOf(std::tm time) { return std::mktime(&time); }

int64_t secondsOf(const std::string& date) { return secondsOf(TimeUtil::GetDatetimeFromFormatString(date)); }

bool isUnclaimed(const QVMAIL& mail) { return mail.hasattach && !mail.gotattach; }

}  // namespace

void MailModel::updateMailUnread(int total, int unread) {
  state_.total = total;
  state_.unread = unread;
  updateUnread();
}

void MailModel::updateUnread() const { dispatchEvent("NTF_MAIL_UPDATE_COUNT", state_.unread); }

void MailModel::updateMailList(int total, int unread, int version, const std::string& date,
                               const std::vector<QVMAIL>& mails, bool force) {
  state_.date = TimeUtil::GetDatetimeFromFormatString(date);
  if (force || (version > 0 && version != state_.version)) {
    state_.version = version;
    state_.mails = mails;
    std::ranges::stable_sort(state_.mails, std::greater{}, [](const QVMAIL& mail) { return secondsOf(mail.senddate); });
  }
  updateMailUnread(total, unread);
}

QVMAIL MailModel::getMail(const std::string& id) const { return copyOf(findBy(state_.mails, &QVMAIL::id, id)); }

void MailModel::updateMailContent(const QVMAIL& mail) {
  QVMAIL* stored = findBy(state_.mails, &QVMAIL::id, mail.id);
  if (!stored) return;
  const bool wasUnread = stored->status == Unread && !stored->hasdetail;
  *stored = mail;
  if (wasUnread && state_.unread > 0) updateMailUnread(state_.total, state_.unread - 1);
}

void MailModel::updateMailAttach(const std::string& id, const std::string& expiry, bool taken) {
  QVMAIL* stored = findBy(state_.mails, &QVMAIL::id, id);
  if (!stored) return;
  stored->gotattach = taken;
  stored->outdate = expiry;
  dispatchEvent("NTF_MAIL_ATTACH", id);
  updateUnread();
}

bool MailModel::isHaveUnclaimed() const { return std::ranges::any_of(state_.mails, isUnclaimed); }

bool MailModel::isHaveUnclaimed(int status) const {
  return std::ranges::any_of(state_.mails,
                             [status](const QVMAIL& mail) { return mail.status == status && isUnclaimed(mail); });
}

int MailModel::getRemainDays(const std::string& date) const {
  return static_cast<int>((secondsOf(date) - secondsOf(state_.date)) / SecondsPerDay);
}

bool MailModel::isFreshable() const {
  return engine::clock::nowSeconds() - state_.freshTime >= SecondsBetweenRefreshes;
}

void MailModel::updateFreshTime() { state_.freshTime = engine::clock::nowSeconds(); }
