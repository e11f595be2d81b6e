#include "web/operations/Command.h"
#include "web/results/Mail.h"

using namespace CommonParser;

// What the list tells of a mail.
static void read(JsonView json, QVMAIL& mail) {
  json("id", mail.id)("status", mail.status)("title", mail.title)("fromid", mail.fromid)("toid", mail.toid);
  json("senddate", mail.senddate)("outdate", mail.outdate);
  json("hasattach", mail.hasattach, isNonZero)("gotattach", mail.gotattach, isNonZero);
}

static void read(JsonView json, GetMailDetailResult& result) {
  read(json, static_cast<QVMAIL&>(result));
  json("type", result.type)("content", result.content)("extra", result.extra)("btntxt", result.btntxt);
  json("attach", result.attach, PropNumKeys{"propid", "num"});
  result.hasdetail = true;
}

static void read(JsonView json, GetMailAbstractResult& result) { json("unread", result.unread)("total", result.total); }

static void read(JsonView json, GetMailListResult& result) {
  read(json, static_cast<GetMailAbstractResult&>(result));
  json("ver", result.ver)("curdate", result.curdate)("list", result.mails);
}

static void read(JsonView json, GetMailOptionAllResult& result) {
  read(json, static_cast<GetMailListResult&>(result));
  json("propinfolist", result.props, parseWidePropChange);
}

static void read(JsonView json, GetMailAttachResult& result) {
  json("outdate", result.outdate)("attach", result.props, parseWidePropChange);
}

using GetMailAbstractCommand = Command<"/mail/abstract/v2", GetMailAbstractResult>;
using GetMailListCommand = Command<"/mail/list/v2", GetMailListResult>;
using GetMailDetailCommand = Command<"/mail/detail", GetMailDetailResult>;
using GetMailAttachCommand = Command<"/mail/attach", GetMailAttachResult>;
using GetMailReadAttachAllCommand = Command<"/mail/attach/all", GetMailOptionAllResult>;
using GetMailDeleteReadAllCommand = Command<"/mail/delete/allread", GetMailOptionAllResult>;

bool WebManager::doGetMailAbstract(WebCallback<GetMailAbstractResult> done) {
  return get<GetMailAbstractCommand>({}, done);
}

bool WebManager::doGetMailList(int ver, bool needlist, WebCallback<GetMailListResult> done) {
  return get<GetMailListCommand>({{"ver", ver}, {"needlist", needlist}}, done);
}

bool WebManager::doGetMailDetail(std::string_view mailid, WebCallback<GetMailDetailResult> done) {
  return get<GetMailDetailCommand>({{"mailid", mailid}}, done);
}

bool WebManager::doGetMailAttach(std::string_view mailid, WebCallback<GetMailAttachResult> done) {
  const auto withMailId = [id = std::string(mailid), done](GetMailAttachResult result) {
    result.mailid = id;
    if (done) done(result);
  };
  return post<GetMailAttachCommand>({{"mailid", mailid}}, withMailId);
}

bool WebManager::doReadMailAttachAll(WebCallback<GetMailOptionAllResult> done) {
  return post<GetMailReadAttachAllCommand>({}, done);
}

bool WebManager::doDeleteMailReadAll(WebCallback<GetMailOptionAllResult> done) {
  return post<GetMailDeleteReadAllCommand>({}, done);
}
