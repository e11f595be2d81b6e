#pragma once

#include <string>

#include "controllers/BaseController.h"
#include "util/TimeTick.h"

struct GetMailOptionAllResult;
struct WebResult;

// The mailbox: the unread count, the list, a mail's detail, its attachment, and taking all attachments or deleting all
// that was read. While the player is online the unread count is checked every five minutes.
class MailController : public BaseController, public TimeTick {
 public:
  MailController();

 private:
  void doGetMailCount();
  void doGetMailList();
  void doGetMailDetail(const std::string& mailId);
  void doGetMailAttach(const std::string& mailId);
  void doReadMailAttachAll();
  void doDeleteMailReadAll();
  void onMailboxChanged(const GetMailOptionAllResult& result);

  void onMailCheckStart();
  void onMailCheckStop();
  void checkMail();

  // The mailbox's failures show the server's reason, and nothing when it gave none.
  static void onMailError(const WebResult& result);
  WebRequest mailRequest();

  bool checkStarted_ = false;
};
