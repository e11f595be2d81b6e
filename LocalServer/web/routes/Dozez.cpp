// The fruit lines: three boards of prize cells. Type 1 lights once an hour for free; types 2 and 3 cost silver or
// gold tickets times the multiple. A light lights an unlit cell at random and pays its prize times the multiple; a
// row whose cells are all lit opens the next box, which is claimed once, plainly or multiplied for the energy that
// paid lights gather. A full board starts again at the next light, once its boxes have been claimed. The boards,
// the energy, the wait for the free light and the records are kept with the account.

#include <algorithm>

#include "Engine/core/Clock.h"
#include "Engine/core/Random.h"
#include "LocalServer/state/GameClock.h"
#include "LocalServer/web/Call.h"
#include "LocalServer/web/routes/SideGames.h"
#include "config/Props.h"

namespace server {
namespace {

using sidegames::holding;
using sidegames::prizeText;

// The key under which all the fruit state sits in the account: an entry for each board under its
// type ("1", "2", "3"), and beside them "records" and "claims". Each helper reads and writes just
// its own entry, so a light and a box claim can update several of them in turn.
constexpr const char* Feature = "dozez";
// Sent by config and demanded back by light, so a client that still shows another version of the
// boards gets StaleConfig before anything is charged. The box routes do not check it.
constexpr int Version = 1;

constexpr int StaleConfig = 5500;
constexpr int FreeNotYet = 5501;
constexpr int TooFewTickets = 5502;
constexpr int NoSuchBoard = 5503;
constexpr int BadMultiple = 5504;
constexpr int BoxesWaiting = 5505;
constexpr int NoSuchBox = 5506;
constexpr int BoxLocked = 5507;
constexpr int BoxClaimed = 5508;
constexpr int TooLittleEnergy = 5509;

constexpr int FreeType = 1;
constexpr int64_t FreeEverySeconds = 3600;
constexpr size_t RecordsKept = 50;

// A box goes from Locked to Claimable in light, to Claimed in boxReward, and back to Locked when a
// full board starts again. The numbers are stored with the account and sent to the client, so
// renumbering them would change the meaning of kept states. Boxes with no stored status start as
// Locked.
enum BoxStatus { Locked = 0, Claimable = 1, Claimed = 2 };

constexpr const char* ProbabilityPage = "/dozez/probability.html";
constexpr const char* HelpPicture = "/dozez/help.png";

// Serves both as a cell of a row and as one prize of a box; in both cases the multiple is applied
// when it is paid.
struct Cell {
  int prop;
  int count;  // At multiple 1.
};

// One type's board: its rows of cells, its price, the energy a light gathers, and the prizes of the box of each row.
struct Board {
  int type;
  int costProp;  // 0 for a free light.
  int costCount;
  // Empty for the free board, which offersMultiple takes to mean that just 1 is allowed.
  std::vector<int> multiples;
  int energyPerLight;  // Times the multiple.
  // Row and place make up the cell ids that accounts keep as lit, so reordering or removing cells
  // changes which ones a stored board shows as lit.
  std::vector<std::vector<Cell>> lines;
  // Indexed by how many rows are complete, not by which row it was: the first row to be completed
  // opens the first box, even if it is the bottom one.
  std::vector<std::vector<Cell>> boxes;
};

// The multiples with which a box can be claimed, and the energy that each spends.
struct BoxMultiple {
  int multiple;
  int energy;
};
// The energy is the whole price of the claim, not a price per step: 3 spends 30 in all. Energy
// belongs to one board, and the free board gathers none, so its boxes can be claimed only at 1.
const BoxMultiple BoxMultiples[] = {{1, 0}, {2, 10}, {3, 30}};

const Board Boards[] = {
    {FreeType,
     0,
     0,
     {},
     0,
     {{{prop::Beans, 100}, {prop::Beans, 200}, {prop::Beans, 300}, {prop::Beans, 500}},
      {{prop::Beans, 200}, {prop::Praise, 1}, {prop::Beans, 400}, {prop::Beans, 800}},
      {{prop::Beans, 300}, {prop::Beans, 600}, {prop::Rose, 1}, {prop::Beans, 1000}}},
     {{{prop::Beans, 1000}}, {{prop::Beans, 2000}}, {{prop::Beans, 3000}, {prop::Horn, 1}}}},
    {2,
     prop::SilverTicket,
     2,
     {1, 2, 5},
     2,
     {{{prop::Beans, 1000}, {prop::Beans, 1500}, {prop::Beans, 2000}, {prop::Beans, 3000}, {prop::Beans, 5000}},
      {{prop::Beans, 1200}, {prop::Horn, 1}, {prop::Beans, 2500}, {prop::Beans, 4000}, {prop::Beans, 6000}},
      {{prop::Beans, 2000}, {prop::Beans, 3000}, {prop::KickCard, 1}, {prop::Beans, 5000}, {prop::Beans, 8000}}},
     {{{prop::Beans, 10000}}, {{prop::Beans, 20000}, {prop::Horn, 1}}, {{prop::Beans, 30000}, {prop::KickCard, 2}}}},
    {3,
     prop::GoldTicket,
     1,
     {1, 2, 5},
     5,
     {{{prop::Beans, 5000}, {prop::Beans, 8000}, {prop::Beans, 10000}, {prop::Beans, 15000}, {prop::Beans, 20000}},
      {{prop::Beans, 6000}, {prop::Coins, 10}, {prop::Beans, 12000}, {prop::Beans, 18000}, {prop::Beans, 25000}},
      {{prop::Beans, 8000}, {prop::Beans, 15000}, {prop::Coins, 20}, {prop::Beans, 20000}, {prop::Beans, 50000}}},
     {{{prop::Beans, 50000}}, {{prop::Beans, 100000}, {prop::Coins, 20}}, {{prop::Beans, 200000}, {prop::Coins, 50}}}},
};

// Gives null for an unknown type, which each route turns into NoSuchBoard. The pointer is into the
// constant table, so it stays valid and nobody frees it.
const Board* boardOf(int type) {
  const auto found = std::ranges::find(Boards, type, &Board::type);
  return found == std::end(Boards) ? nullptr : &*found;
}

// A cell's id: its type, its row and its place in the row.
int cellId(int type, size_t line, size_t index) {
  return type * 100 + static_cast<int>(line + 1) * 10 + static_cast<int>(index);
}

size_t cellCount(const Board& board) {
  size_t count = 0;
  for (const auto& line : board.lines) count += line.size();
  return count;
}

// What the player has of one board: its lit cells, the boxes' statuses, the energy, the last free light.
struct Progress {
  // Cell ids in the order in which they were lit, without repeats, as light draws from unlit cells
  // alone. Its size can therefore be compared with cellCount to tell a full board.
  std::vector<int> lit;
  std::vector<int> boxes;
  // Kept for this board alone, and carried over when the board starts again.
  int energy = 0;
  // In clock seconds; 0 means that no free light has been taken yet.
  int64_t lastFree = 0;
};

// Builds a working copy. Changes to it reach the account only through save, so a route that
// refuses halfway leaves the stored board as it was.
Progress progressOf(const Account& account, const Board& board) {
  Progress progress;
  const engine::Value stored = engine::Value(sidegames::stateOf(account, Feature))[std::to_string(board.type)];
  for (const engine::Value& id : stored["lit"].asList()) progress.lit.push_back(id.asInt());
  for (const engine::Value& status : stored["boxes"].asList()) progress.boxes.push_back(status.asInt());
  // Makes the list exactly as long as the board's boxes, so a new player gets all of them Locked
  // and the other methods can index it by any valid box.
  progress.boxes.resize(board.boxes.size(), Locked);
  progress.energy = stored["energy"].asInt();
  progress.lastFree = stored["lastfree"].asInt64();
  return progress;
}

// Replaces the board's whole entry, so it must be given a Progress that came from progressOf, with
// its energy and last free light still in it.
void save(Account& account, const Board& board, const Progress& progress) {
  ValueList lit(progress.lit.begin(), progress.lit.end());
  ValueList boxes(progress.boxes.begin(), progress.boxes.end());
  sidegames::setState(
      account, Feature, std::to_string(board.type),
      ValueMap{{"lit", lit}, {"boxes", boxes}, {"energy", progress.energy}, {"lastfree", progress.lastFree}});
}

bool isLit(const Progress& progress, int id) { return std::ranges::find(progress.lit, id) != progress.lit.end(); }

bool isLineComplete(const Board& board, const Progress& progress, size_t line) {
  for (size_t i = 0; i < board.lines[line].size(); ++i) {
    if (!isLit(progress, cellId(board.type, line, i))) return false;
  }
  return true;
}

int completeLines(const Board& board, const Progress& progress) {
  int count = 0;
  for (size_t line = 0; line < board.lines.size(); ++line) count += isLineComplete(board, progress, line) ? 1 : 0;
  return count;
}

// For a free light at 10000 asked about at 12400, this gives 10000 + 3600 - 12400 = 1200. It gives
// 0 once the hour has passed, for a free light never taken, and for the boards that cost tickets.
int64_t secondsToFree(const Board& board, const Progress& progress) {
  if (board.type != FreeType || progress.lastFree == 0) return 0;
  return std::max<int64_t>(0, progress.lastFree + FreeEverySeconds - engine::clock::nowSeconds());
}

std::string priceText(int prop, int64_t count) {
  if (prop == 0) return "免费";
  return std::to_string(count) + (prop == prop::SilverTicket ? "银票" : prop == prop::GoldTicket ? "金票" : "");
}

// Pays a prize and says so as the client reads a change: the amount, and the total after it.
ValueMap pay(Account& account, int prop, int64_t count) {
  // A reference to the player's own count, so the addition below is the payment itself.
  int64_t& held = holding(account, prop);
  held += count;
  return {{"propid", prop}, {"propchg", count}, {"propnum", held}};
}

void record(Account& account, const std::string& cost, const std::string& award) {
  const std::string time = gameclock::textOf(engine::clock::nowSeconds());
  ValueList records = engine::Value(sidegames::stateOf(account, Feature))["records"].asList();
  // The newest goes to the front, so cutting the list at RecordsKept drops the oldest.
  records.insert(records.begin(), ValueMap{{"createtime", time}, {"cost", cost}, {"award", award}});
  if (records.size() > RecordsKept) records.resize(RecordsKept);
  sidegames::setState(account, Feature, "records", records);
}

ValueList boxesOf(const Board& board, const Progress& progress) {
  ValueList boxes;
  for (size_t k = 0; k < board.boxes.size(); ++k) {
    boxes.push_back(ValueMap{{"boxid", static_cast<int>(k + 1)}, {"status", progress.boxes[k]}});
  }
  return boxes;
}

ValueMap boardInfo(const Board& board, const Progress& progress) {
  ValueList cells;
  for (size_t line = 0; line < board.lines.size(); ++line) {
    for (size_t i = 0; i < board.lines[line].size(); ++i) {
      const Cell& cell = board.lines[line][i];
      cells.push_back(ValueMap{{"benkoid", cellId(board.type, line, i)},
                               {"id", cell.prop},
                               {"num", cell.count},
                               {"linenum", static_cast<int>(line + 1)}});
    }
  }
  return {{"type", board.type},
          {"energy", progress.energy},
          {"timeleft", secondsToFree(board, progress)},
          {"multiplelist", ValueList(board.multiples.begin(), board.multiples.end())},
          {"boxinfolist", boxesOf(board, progress)},
          {"lightlist", ValueList(progress.lit.begin(), progress.lit.end())},
          {"costinfo", ValueMap{{"id", board.costProp},
                                {"num", board.costCount},
                                {"desc", priceText(board.costProp, board.costCount) + "/次"}}},
          {"propinfolist", cells}};
}

ValueMap config(Call& call) {
  ValueList boards;
  for (const Board& board : Boards) boards.push_back(boardInfo(board, progressOf(*call.player, board)));
  return {{"ver", Version},
          {"title", "每日 00:00-24:00 开放"},
          {"explainurl", call.world.webAddress + ProbabilityPage},
          {"url", call.world.webAddress + HelpPicture},
          {"benkoinfolist", boards}};
}

// The multiple comes from the call and scales the price as well as the prize. Accepting only
// listed values keeps out zero and negative ones, with which a light would cost nothing or add
// tickets.
bool offersMultiple(const Board& board, int64_t multiple) {
  if (board.multiples.empty()) return multiple == 1;
  return std::ranges::find(board.multiples, multiple) != board.multiples.end();
}

ValueMap light(Call& call) {
  if (call.number("ver") != Version) return refusal(StaleConfig, "配置已更新");
  const Board* board = boardOf(static_cast<int>(call.number("type")));
  if (!board) return refusal(NoSuchBoard, "没有这种玩法");
  const int64_t multiple = call.number("multiple");
  if (!offersMultiple(*board, multiple)) return refusal(BadMultiple, "没有这个倍率");
  Account& player = *call.player;
  Progress progress = progressOf(player, *board);
  // A full board has all its rows complete, so each box is either waiting or claimed. Waiting ones
  // must be claimed first, because the reset below would lock them again. The reset also has to
  // come before the draw, which needs at least one unlit cell.
  if (progress.lit.size() >= cellCount(*board)) {
    if (std::ranges::count(progress.boxes, Claimable) > 0)
      return refusal(BoxesWaiting, "请先领取宝箱奖励，再开始新的一轮");
    // Clears the working copy only: if the wait or the tickets refuse the light below, the stored
    // board is still full.
    progress.lit.clear();
    std::ranges::fill(progress.boxes, Locked);
  }
  if (secondsToFree(*board, progress) > 0) return refusal(FreeNotYet, "免费次数还没到，请稍后再来");

  ValueList costs;
  // On the silver board at multiple 5 this is 2 * 5 = 10 tickets, and the same light gathers 2 * 5
  // = 10 energy, enough to claim one box doubled.
  const int64_t price = board->costCount * multiple;
  if (board->costProp != 0) {
    int64_t& held = holding(player, board->costProp);
    // The last refusal. From here on the account itself changes, so a new check belongs above the
    // charge.
    if (held < price) {
      return refusal(TooFewTickets, board->costProp == prop::SilverTicket ? "您的银票不足，购买后再来点亮吧！"
                                                                          : "您的金票不足，购买后再来点亮吧！");
    }
    held -= price;
    costs.push_back(ValueMap{{"propid", board->costProp}, {"propchg", -price}, {"propnum", held}});
  } else {
    // The hour runs from this light, not from the moment at which the last one became due.
    progress.lastFree = engine::clock::nowSeconds();
  }

  // Collecting the unlit cells first gives each the same chance and needs a single draw. With 15
  // cells and 10 lit, each of the other five has 1 in 5.
  std::vector<std::pair<size_t, size_t>> unlit;
  for (size_t line = 0; line < board->lines.size(); ++line) {
    for (size_t i = 0; i < board->lines[line].size(); ++i) {
      if (!isLit(progress, cellId(board->type, line, i))) unlit.emplace_back(line, i);
    }
  }
  const auto [line, index] = unlit[static_cast<size_t>(engine::random::between(0, static_cast<int>(unlit.size()) - 1))];
  const int id = cellId(board->type, line, index);
  const Cell& cell = board->lines[line][index];
  progress.lit.push_back(id);
  progress.energy += board->energyPerLight * static_cast<int>(multiple);

  // Boxes open in the order in which rows are completed.
  const bool completed = isLineComplete(*board, progress, line);
  const int lines = completeLines(*board, progress);
  // Without the test of completed, a later light that finishes no row would find the count
  // unchanged and set an already claimed box back to Claimable, to be paid again. When completed
  // holds, the count is at least 1, so the index below cannot go under zero.
  if (completed && lines <= static_cast<int>(progress.boxes.size())) {
    progress.boxes[static_cast<size_t>(lines - 1)] = Claimable;
  }

  const ValueMap award = pay(player, cell.prop, cell.count * multiple);
  save(player, *board, progress);
  record(player, priceText(board->costProp, price), prizeText(cell.prop, cell.count * multiple));
  return {{"type", board->type},
          {"energy", progress.energy},
          {"timeleft", secondsToFree(*board, progress)},
          {"benkoid", id},
          {"firstlightlinenum", completed ? static_cast<int>(line + 1) : 0},
          {"lightlines", lines},
          {"boxinfolist", boxesOf(*board, progress)},
          {"lightlist", ValueList(progress.lit.begin(), progress.lit.end())},
          {"costinfolist", costs},
          {"awardinfolist", ValueList{award}}};
}

// The box of a board by its id, from 1.
const std::vector<Cell>* boxOf(const Board& board, int64_t boxId) {
  // Checked on the wide number before the cast. Once this returns a box, boxId - 1 is also a valid
  // index into progress.boxes, which progressOf has sized to match; boxConfig and boxReward rely
  // on that.
  if (boxId < 1 || boxId > static_cast<int64_t>(board.boxes.size())) return nullptr;
  return &board.boxes[static_cast<size_t>(boxId - 1)];
}

ValueMap boxConfig(Call& call) {
  const Board* board = boardOf(static_cast<int>(call.number("type")));
  if (!board) return refusal(NoSuchBoard, "没有这种玩法");
  const int64_t boxId = call.number("boxid");
  const std::vector<Cell>* box = boxOf(*board, boxId);
  if (!box) return refusal(NoSuchBox, "没有这个宝箱");
  const Progress progress = progressOf(*call.player, *board);
  // The multiples with which boxes were claimed, under type * 10 + box id: box 3 of type 2 is
  // "23". An entry outlives its round, so it is read only while the box is Claimed, and the next
  // claim overwrites it.
  const engine::Value claims = engine::Value(sidegames::stateOf(*call.player, Feature))["claims"];
  ValueList prizes;
  for (const Cell& prize : *box) prizes.push_back(ValueMap{{"id", prize.prop}, {"num", prize.count}});
  ValueList multiples;
  for (const BoxMultiple& option : BoxMultiples) {
    multiples.push_back(ValueMap{{"multiple", option.multiple}, {"energy", option.energy}, {"desc", ""}});
  }
  const int status = progress.boxes[static_cast<size_t>(boxId - 1)];
  return {{"title", "第" + std::to_string(boxId) + "行宝箱"},
          {"type", board->type},
          {"status", status},
          {"multiple", status == Claimed ? claims[std::to_string(board->type * 10 + boxId)].asInt() : 0},
          {"rewardlist", prizes},
          {"multiplelist", multiples}};
}

ValueMap boxReward(Call& call) {
  const Board* board = boardOf(static_cast<int>(call.number("type")));
  if (!board) return refusal(NoSuchBoard, "没有这种玩法");
  const int64_t boxId = call.number("boxid");
  const std::vector<Cell>* box = boxOf(*board, boxId);
  if (!box) return refusal(NoSuchBox, "没有这个宝箱");
  const int64_t multiple = call.number("multiple");
  const auto option = std::ranges::find(BoxMultiples, multiple, &BoxMultiple::multiple);
  if (option == std::end(BoxMultiples)) return refusal(BadMultiple, "没有这个倍率");
  Account& player = *call.player;
  Progress progress = progressOf(player, *board);
  // A reference into the working copy, so setting it to Claimed below is what save stores and what
  // stops a second claim.
  int& status = progress.boxes[static_cast<size_t>(boxId - 1)];
  if (status == Locked) return refusal(BoxLocked, "点亮格子连成横线即可开启宝箱奖励");
  if (status == Claimed) return refusal(BoxClaimed, "这个宝箱已经领取过了");
  // Nothing has been changed up to here. With 34 energy, a claim at 3 passes and leaves 4; with 29
  // it is refused, and the box stays Claimable for a smaller multiple.
  if (progress.energy < option->energy) return refusal(TooLittleEnergy, "能量值不足，请选择其他倍率");
  progress.energy -= option->energy;
  status = Claimed;
  ValueList prizes;
  std::string award;
  for (const Cell& prize : *box) {
    // The second silver box at multiple 3 pays 60000 beans and 3 horns, each as a change of its
    // own.
    prizes.push_back(pay(player, prize.prop, prize.count * multiple));
    award += (award.empty() ? "" : "、") + prizeText(prize.prop, prize.count * multiple);
  }
  save(player, *board, progress);
  ValueMap claims = engine::Value(sidegames::stateOf(player, Feature))["claims"].asMap();
  claims[std::to_string(board->type * 10 + boxId)] = static_cast<int>(multiple);
  sidegames::setState(player, Feature, "claims", claims);
  // A claim at multiple 1 spends no energy, so its record names the box in place of a cost.
  record(player, option->energy > 0 ? std::to_string(option->energy) + "能量值" : "宝箱", award);
  return {{"type", board->type},
          {"energy", progress.energy},
          {"costenergy", option->energy},
          {"rewardlist", prizes},
          {"boxinfolist", boxesOf(*board, progress)}};
}

ValueMap records(Call& call) {
  return {{"record", engine::Value(sidegames::stateOf(*call.player, Feature))["records"]}};
}

// Uses only the constant tables and no player, so one text serves everybody.
std::string probabilityPage() {
  std::string body;
  for (const Board& board : Boards) {
    const size_t cells = cellCount(board);
    body +=
        "<h2>" +
        std::string(board.type == FreeType ? "普通水果（每小时免费一次）"
                    : board.type == 2      ? "银票水果"
                                           : "金票水果") +
        "</h2><p>每次点亮从未点亮的格子中等概率抽取一格；整盘共 " + std::to_string(cells) +
        " 格，点满后下一次点亮开始新的一轮。</p><table><tr><th>行</th><th>奖品（1倍）</th><th>首次点亮的概率</th></tr>";
    for (size_t line = 0; line < board.lines.size(); ++line) {
      for (const Cell& cell : board.lines[line]) {
        // The chance holds for the first light of a round. Later ones draw from fewer cells, so
        // each remaining cell's chance grows.
        body += "<tr><td>第" + std::to_string(line + 1) + "行</td><td>" + prizeText(cell.prop, cell.count) +
                "</td><td>1/" + std::to_string(cells) + "</td></tr>";
      }
    }
    body += "</table>";
  }
  // The energy prices are written out here, as is the free hour above, so a change to BoxMultiples
  // or FreeEverySeconds needs the text changed too.
  body +=
      "<h2>宝箱</h2><p>每连成一行开启一个宝箱。普通领取不消耗能量值；2倍领取消耗10能量值，3倍领取消耗30能量值。</p>";
  return "<!doctype html><html><head><meta charset=\"utf-8\"><title>概率公示</title></head><body><h1>概率公示</h1>" +
         body + "</body></html>";
}

}  // namespace

void addDozezRoutes(Routes& routes) {
  routes.forPlayer["/dozez/cfg"] = config;
  routes.forPlayer["/dozez/reward"] = light;
  routes.forPlayer["/dozez/box/cfg"] = boxConfig;
  routes.forPlayer["/dozez/box/reward"] = boxReward;
  routes.forPlayer["/dozez/record"] = records;
  // Built once, when the routes are added, and kept as finished text.
  routes.pages[ProbabilityPage] = probabilityPage();
  routes.pictures[HelpPicture] = "dozez/help.png";
}

}  // namespace server
