// The pages that the client shows in its web view, with the pictures that they show.

#include <set>

#include "LocalServer/state/Rooms.h"
#include "LocalServer/web/Call.h"
#include "LocalServer/web/routes/Membership.h"
#include "LocalServer/web/routes/PageMarkup.h"

namespace server {
namespace {

// One look for every page: the hall's deep teal and mint on paper.
constexpr const char* Style = R"(
body { margin: 0; background: #faf8f0; color: #282e30; font-size: 16px; line-height: 1.6 }
.sheet { max-width: 720px; margin: 0 auto; padding: 14px 22px 30px }
.banner { display: block; width: 100%; border-radius: 12px; margin: 4px 0 10px }
h1 { color: #0e4246; font-size: 26px; margin: 6px 0 10px; padding-bottom: 6px; border-bottom: 3px solid #3fe4c8 }
h2 { color: #0e4246; font-size: 19px; margin: 18px 0 6px; padding-left: 10px; border-left: 5px solid #3fe4c8 }
p { margin: 6px 0 }
ul, ol { margin: 6px 0; padding-left: 26px }
li { margin: 3px 0 }
table { border-collapse: collapse; width: 100%; margin: 8px 0 }
th { background: #0e4246; color: #ffffff; font-weight: bold }
td, th { border: 1px solid #c8c4b4; padding: 6px 10px; text-align: left }
tr.even td { background: #f0ece0 }
.note { background: #e4f6f1; border-left: 4px solid #3fe4c8; border-radius: 6px; padding: 8px 12px; margin: 12px 0 }
.question { font-weight: bold; color: #0e4246 }
.answer { margin: 2px 0 12px }
a { color: #166ec8 }
a.button { display: inline-block; background: #2ea054; color: #ffffff; text-decoration: none; font-weight: bold;
           padding: 6px 22px; border-radius: 20px; margin: 10px 0 }
)";

// One page before it is laid out. html() puts all three strings into the markup unescaped, so text
// that may hold markup characters has to go through htmlEscaped() first.
struct Page {
  std::string title;
  std::string banner;  // The address of its picture, or empty.
  std::string body;    // HTML.
};

// Wraps a page in the shared frame. The title goes in twice, as the browser title and as the
// heading, and the style sheet is written inline, so a page needs no second request for its look.
// An empty banner leaves out the whole img tag, since an img with an empty address would show as a
// broken picture.
std::string html(const Page& page) {
  std::string banner = page.banner.empty() ? "" : "<img class=\"banner\" src=\"" + page.banner + "\" alt=\"\">";
  return "<!doctype html><html><head><meta charset=\"utf-8\"><title>" + page.title + "</title><style>" + Style +
         "</style></head><body><div class=\"sheet\">" + banner + "<h1>" + page.title + "</h1>" + page.body +
         "</div></body></html>";
}

// A question, then its answer, each in its own block.
std::string asked(const std::string& question, const std::string& answer) {
  // Both texts go in as HTML, without escaping. The prefixes 问： and 答： are added here, so callers
  // pass the bare question and answer.
  return "<p class=\"question\">问：" + question + "</p><p class=\"answer\">答：" + answer + "</p>";
}

// Each level of room once, as the room list has them.
std::string roomTable() {
  // Built by walking rooms() in its own order. Several rooms may share a name, and the first of
  // them supplies the figures shown for that level.
  std::string table = "<table><tr><th>场次</th><th>进入需要</th><th>底分</th></tr>";
  std::set<std::string> listed;
  for (const PKROOM& room : rooms()) {
    // insert() reports false for a name that is already in the set, so a repeated level is skipped
    // before it can add a row or shift the striping.
    if (!listed.insert(room.roomname).second) continue;
    // The set has just grown by this row's name, so its size is the row's number counted from 1:
    // the first row is plain, the second gets the "even" class, the third is plain again. The
    // std::string around the choice is needed because two string literals cannot be joined with +.
    table += std::string(listed.size() % 2 ? "<tr>" : "<tr class=\"even\">") + "<td>" + room.roomname + "</td><td>" +
             std::to_string(room.money_min) + " 豆</td><td>" + std::to_string(room.base_point) + "</td></tr>";
  }
  return table + "</table>";
}

// A constant, because nothing in it depends on the server's state. Its banner address has to equal
// a key that addPages() puts in routes.pictures, and its link to /privacy relies on the page
// registered there.
const Page Contract{"用户协议", "/pages/banner_contract.png",
                    "<p class=\"note\">您正在使用随游戏一起运行的本地服务器，本页是它的示例协议。</p>"
                    "<p>您的数据怎样保存，请看<a href=\"/privacy\">隐私政策</a>。</p>"
                    "<h2>一、游戏仅供娱乐</h2>"
                    "<p>豆子、沐禾币和道具都是虚拟物品，不能兑换现金或实物。</p>"
                    "<h2>二、对手与支付</h2>"
                    "<ul><li>本地服务器上的对手都是电脑玩家。</li>"
                    "<li>支付和第三方登录都是模拟的，不会扣款。</li></ul>"
                    "<h2>三、您的数据</h2>"
                    "<p>删除数据文件夹即可清除全部账号和战绩。</p>"};

// No banner, so html() starts the sheet with the heading. The table rows carry their "even" class
// by hand, so adding or removing a row means moving the class on the rows after it.
const Page Privacy{
    "隐私政策", "",
    "<p>本地服务器只在这台电脑上运行，不接受其他电脑的连接，也不向外发送任何数据。</p>"
    "<h2>它保存什么</h2>"
    "<table><tr><th>内容</th><th>怎样保存</th></tr>"
    "<tr><td>账号名、昵称、绑定的手机号和邮箱</td><td>原样保存</td></tr>"
    "<tr class=\"even\"><td>豆子、道具和战绩</td><td>原样保存</td></tr>"
    "<tr><td>密码</td><td>只保存散列值，无法还原</td></tr>"
    "<tr class=\"even\"><td>实名认证的姓名和身份证号</td>"
    "<td>只保存打码后的样子（如“王**”“1101**********6632”）、是否成年，以及未实名时剩余的体验时间</td></tr>"
    "<tr><td>设备号</td><td>随机生成，用来识别游客账号</td></tr></table>"
    "<p class=\"note\">它不发短信也不发邮件：验证码写在服务器数据文件夹的 outbox.txt 里，"
    "验证码本身只在内存中保存散列值。</p>"};

// A function and not a constant like the two pages above, because roomTable() reads the rooms when
// it is called. The table follows the room list, while the numbers inside the answers are fixed
// text that has to be changed by hand.
Page faq() {
  return {"常见问题", "/pages/banner_faq.png",
          asked("怎样注册账号？",
                "在账号登录里点“注册账号”，忘记密码时点“忘记密码？”。本地服务器不发短信和邮件，验证码写在服务器数据"
                "文件夹的 outbox.txt 里。") +
              asked("豆子输光了怎么办？", "豆子不够进入新手场时会收到救济，每天五次。") +
              asked("没有网络能玩吗？", "能。单机场不需要登录，没打完的牌局下次可以继续。") +
              asked("不会打够级？", "帮助里有完整的规则；出牌时点“提示”也能边打边学。") + "<h2>各场的门槛</h2>" +
              roomTable() +
              "<a class=\"button\" href=\"lumeo://link?"
              "eyJ0eXBlIjoxMCwiZnN0X2xldmVsIjowLCJzbmRfbGV2ZWwiOjAsImV4dHJhIjoiIn0=\">查看用户协议</a>"};
}

// The activity page of membership: what each level is worth, from the figures that the server applies.
Page memberPage() {
  namespace vip = membership;
  // The header has six columns, and each row built in the loop below must give six cells in the
  // same order.
  std::string table =
      "<table><tr><th>等级</th><th>成长值</th><th>每日救济</th><th>充值加赠</th><th>签到加赠</th><th>每周礼包</th></"
      "tr>";
  const std::vector<int64_t>& points = vip::levelPoints();
  // Levels count from 1 up to and including vip::Levels, and the same number goes to figureOf().
  for (int level = 1; level <= vip::Levels; ++level) {
    const vip::Figure relief = vip::figureOf(level, vip::ReliefBonus);
    const vip::Figure purchase = vip::figureOf(level, vip::PurchaseBonus);
    const vip::Figure signIn = vip::figureOf(level, vip::SignInBonus);
    const vip::Figure bag = vip::figureOf(level, vip::GiftBag);
    // Shows a figure with its unit, or a dash when the level does not have that privilege: 30 with
    // "%" gives "30%", and 0 gives "-".
    const auto cell = [](int64_t figure, const std::string& unit) {
      return "<td>" + (figure > 0 ? std::to_string(figure) + unit : std::string("-")) + "</td>";
    };
    // Levels start at 1 but the list of points starts at 0, so level 3 reads points[2]. The size
    // check below shows 0 for a level beyond the end of the list instead of reading past it.
    const size_t reached = static_cast<size_t>(level - 1);
    // Each privilege is read from a different field of its Figure: times for the relief, per for
    // the purchase percentage, money for the sign-in bonus and the gift bag.
    table += std::string(level % 2 ? "<tr>" : "<tr class=\"even\">") + "<td>VIP" + std::to_string(level) + "</td><td>" +
             std::to_string(reached < points.size() ? points[reached] : 0) + "</td>" + cell(relief.times, "次") +
             cell(purchase.per, "%") + cell(signIn.money, "豆") + cell(bag.money, "豆") + "</tr>";
  }
  table += "</table>";
  // The day counts and the daily growth and loss are joined in from the membership constants, so
  // the text changes with them.
  return {"会员特权", "/pages/banner_member.png",
          "<p>成为会员后，每天都有成长值，等级越高，特权越多。</p>"
          "<h2>怎样成为会员</h2>"
          "<ol><li>在商城的“会员”页购买月卡（" +
              std::to_string(vip::DaysPerMonth) +
              "天）或年卡。</li>"
              "<li>新玩家可以先用试用会员卡体验" +
              std::to_string(vip::TrialDays) +
              "天。</li></ol>"
              "<h2>成长值</h2>"
              "<ul><li>月卡会员每天 +" +
              std::to_string(vip::MonthGrowth) + "，年卡会员每天 +" + std::to_string(vip::YearGrowth) +
              "。</li>"
              "<li>会员过期后每天 -" +
              std::to_string(vip::LapsedLoss) +
              "。</li></ul>"
              "<h2>各级特权</h2>" +
              table +
              "<p class=\"note\">每周礼包每个自然周可领取一次；试用会员的礼包先存入金猪，成为正式会员后领取。</p>"
              "<p>还有疑问？请看<a href=\"/faq\">常见问题</a>。</p>"
              "<a class=\"button\" href=\"lumeo://link?"
              "eyJ0eXBlIjowLCJmc3RfbGV2ZWwiOjIsInNuZF9sZXZlbCI6MCwiZXh0cmEiOiIifQ==\">开通会员</a>"};
}

}  // namespace

// Gives other routes the same frame without a banner. Title and body are passed on as they are, so
// a caller that shows a player's text must escape it first.
std::string pageMarkup(const std::string& title, const std::string& body) { return html({title, "", body}); }

// Makes text fit to stand between tags or inside a double-quoted attribute. One pass over the
// input means that the & of an entity written here is not escaped again: "a<b & c" becomes "a&lt;b
// &amp; c". The bytes of Chinese characters in UTF-8 never equal one of these four signs, so they
// pass through unchanged.
std::string htmlEscaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '&': out += "&amp;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// Every page is turned into finished HTML here, once. A later change to the rooms or the
// membership figures does not show until this runs again.
void addPages(Routes& routes) {
  routes.pages["/contract"] = html(Contract);
  routes.pages["/privacy"] = html(Privacy);
  routes.pages["/realnamepolicy"] =
      html({"实名认证说明", "",
            "<p>本地服务器默认不要求实名认证；启动时加上 --realname-level 4，未实名的玩家只有1小时体验时间。</p>"
            "<p>提交的姓名和身份证号只用于判断是否成年，服务器只保存打码后的样子。</p>"});
  routes.pages["/qqgroup"] = html({"玩家交流群", "", "<p>本地服务器没有玩家交流群。</p>"});
  routes.pages["/faq"] = html(faq());
  routes.pages["/activity/member"] = html(memberPage());
  // The key is the address that the page's img tag asks for, and must match the banner string of
  // its Page exactly. The value is the picture's own path.
  routes.pictures["/pages/banner_contract.png"] = "web/banner_contract.png";
  routes.pictures["/pages/banner_faq.png"] = "web/banner_faq.png";
  routes.pictures["/pages/banner_member.png"] = "web/banner_member.png";
}

}  // namespace server
