// What a share says.

#include "records/Share.h"
#include "LocalServer/web/Call.h"

namespace server {

void addShareRoutes(Routes& routes) {
  routes.open["/share/info"] = [](Call& call) {
    return ValueMap{{"shareid", call.number("shareid")},
                    {"type", SHARETYPE::WebPage},
                    {"title", "一起来打够级"},
                    {"content", "六个人，两支队，就差你一个了！"},
                    {"redirecturl", call.world.webAddress + "/faq"}};
  };
}

}  // namespace server
