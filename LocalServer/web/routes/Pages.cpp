// The pages that the client shows in its web view.

#include "LocalServer/web/Call.h"

namespace server {
namespace {

std::string page(const std::string& title, const std::vector<std::string>& paragraphs) {
  std::string html = "<!doctype html><html><head><meta charset=\"utf-8\"><title>" + title +
                     "</title></head><body><h1>" + title + "</h1>";
  for (const std::string& paragraph : paragraphs) html += "<p>" + paragraph + "</p>";
  return html + "</body></html>";
}

}  // namespace

void addPages(Routes& routes) {
  routes.pages["/contract"] =
      page("用户协议", {
                           "您正在使用随游戏一起运行的本地服务器，本页是它的示例协议。",
                           "一、游戏仅供娱乐。豆子、沐禾币和道具都是虚拟物品，不能兑换现金或实物。",
                           "二、本地服务器上的对手都是电脑玩家。支付和第三方登录都是模拟的，不会扣款。",
                           "三、删除数据文件夹即可清除全部账号和战绩。",
                       });
  routes.pages["/privacy"] =
      page("隐私政策",
           {
               "本地服务器只在这台电脑上运行，不接受其他电脑的连接，也不向外发送任何数据。",
               "它保存您的账号名、昵称、豆子、道具和战绩，以及您绑定的手机号和邮箱。密码只保存散列值，无法还原。",
               "实名认证时，它只保存打码后的姓名和身份证号（如“王**”“1101**********6632”）以及是否成年，"
               "还有未实名时剩余的体验时间。",
               "它不发短信也不发邮件：验证码写在服务器数据文件夹的 outbox.txt 里，验证码本身只在内存中保存散列值。",
               "游戏用一个随机生成的设备号来识别游客账号。",
           });
  routes.pages["/realnamepolicy"] = page(
      "实名认证说明", {"本地服务器默认不要求实名认证；启动时加上 --realname-level 4，未实名的玩家只有1小时体验时间。",
                       "提交的姓名和身份证号只用于判断是否成年，服务器只保存打码后的样子。"});
  routes.pages["/qqgroup"] = page("玩家交流群", {"本地服务器没有玩家交流群。"});
  routes.pages["/faq"] =
      page("常见问题",
           {
               "问：怎样注册账号？<br>"
               "答：在账号登录里点“注册账号”，忘记密码时点“忘记密码？”。本地服务器不发短信和邮件，验证码写在服务器数据"
               "文件夹的 outbox.txt 里。",
               "问：豆子输光了怎么办？<br>答：豆子不够进入新手场时会收到救济，每天五次。",
               "问：没有网络能玩吗？<br>答：能。单机场不需要登录，没打完的牌局下次可以继续。",
               "问：不会打够级？<br>答：帮助里有完整的规则；出牌时点“提示”也能边打边学。",
               "<a href=\"lumeo://link?eyJ0eXBlIjoxMCwiZnN0X2xldmVsIjowLCJzbmRfbGV2ZWwiOjAsImV4dHJhIjoiIn0=\">"
               "查看用户协议</a>",
           });
}

}  // namespace server
