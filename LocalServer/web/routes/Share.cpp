// What a share says.

#include "records/Share.h"
#include "LocalServer/web/Call.h"

namespace server {

namespace {

// The Weibo post, whose words the player writes into "{text}".
constexpr int WeiboPost = 9;

}  // namespace

void addShareRoutes(Routes& routes) {
  routes.open["/share/info"] = [](Call& call) {
    if (call.number("shareid") == WeiboPost) {
      return ValueMap{{"shareid", WeiboPost}, {"type", SHARETYPE::Text}, {"title", "够级"}, {"content", "{text}"}};
    }
    return ValueMap{{"shareid", call.number("shareid")},
                    {"type", SHARETYPE::WebPage},
                    {"title", "一起来打够级"},
                    {"content", "六个人，两支队，就差你一个了！"},
                    {"redirecturl", call.world.webAddress + "/faq"}};
  };
}

}  // namespace server
