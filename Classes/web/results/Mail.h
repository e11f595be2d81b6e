#pragma once

#include <string>
#include <vector>

#include "records/Mail.h"
#include "web/WebResult.h"

struct GetMailAbstractResult : WebResult {
  int unread = 0;
  int total = 0;
};

struct GetMailListResult : GetMailAbstractResult {
  int ver = -1;
  std::string curdate;  // The server's date.
  std::vector<QVMAIL> mails;
};

// The mailbox after taking all attachments, or after deleting all that was read.
struct GetMailOptionAllResult : GetMailListResult {
  std::vector<QVPROPCOSTINFO> props;
};

struct GetMailDetailResult : WebResult, QVMAIL {};

struct GetMailAttachResult : WebResult {
  std::string mailid;  // From the request: the reply does not repeat it.
  std::string outdate;
  std::vector<QVPROPCOSTINFO> props;
};
