// The hall's answers to the mail, the activity centre, the rank lists and the comeback activity.
#include "features/activity/ActivityLayer.h"
#include "features/comeback/ReturnActivityLayer.h"
#include "features/mail/MailClearAllDialog.h"
#include "features/mail/MailDetailLayer.h"
#include "features/mail/MailListLayer.h"
#include "features/rank/RankInfoLayer.h"
#include "hall/Home.h"

void Home::listenToNotices() {
  listen({
      {"NTF_SHOW_RANK",
       [this](std::optional<int> type) {
         layers_.rankLayer->addChild(RankingListLayer::create(type.value_or(rank::Score)));
       }},
      // Each is made as it is asked for, from the data of that moment, though it may open later.
      {"NTF_SHOW_ACTIVITY",
       [this] { openAfterGreeting([this, layer = RefPtr<Node>(ActivityLayer::create())] { open(layer.get()); }); }},
      {"NTF_RETURN_ACTIVITY",
       [this] {
         openAfterGreeting([this, layer = RefPtr<Node>(ReturnActivityLayer::create())] { open(layer.get()); });
       }},
      {"NTF_MAIL_UPDATE_LIST", [this] { open(MailListLayer::create()); }},
      {"NTF_MAIL_DETAIL", [this](const QVMAIL& mail) { open(MailDetailLayer::create(mail)); }},
      {"NTF_MAIL_CLEAR_ALL", [this] { open(MailClearAllDialog::create()); }},
  });
}
