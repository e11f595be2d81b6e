// Replays recorded by the local server, played on the replay table without a screen: the controller's clock, steps
// and slides, and the handlers' undoing of every frame.
#include <zlib.h>

#include <cmath>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "Engine/core/Files.h"
#include "Engine/core/Random.h"
#include "Engine/core/Zip.h"
#include "Engine/scene/Stage.h"
#include "LocalServer/Server.h"
#include "LocalServer/state/ReplayStore.h"
#include "Tests/support/ControllerFixture.h"
#include "Tests/support/EventRecorder.h"
#include "Tests/support/TemporaryFolder.h"
#include "controllers/replay/ReplayNumber.h"
#include "game/rules/cards/RuleCard.h"
#include "models/session/RemoteModel.h"
#include "models/table/GameModel.h"
#include "models/table/GameVideoModel.h"
#include "records/Seat.h"
#include "replay/CopyReportInfoLayer.h"
#include "replay/VideoAbstract.h"
#include "web/FileLoader.h"
#include "zudedIvizodez.pb.h"

namespace {

using server::Connection;

// One hand of each play type, and the three of a tribute series.
constexpr int Rooms[] = {101, 201, 601, 103};

// The files of the recorded hands, oldest first, and who played them.
struct Recordings {
  // The bytes themselves, since the server's folder is a temporary one that lives only as long as
  // recordHands().
  std::vector<std::string> files;
  uint64_t player = 0;
};

// A function's static is built at its first use and outlives the tests, so the hands are recorded
// once and shared by the whole suite.
Recordings& recordings() {
  static Recordings recorded;
  return recorded;
}

// Packs bytes as a zlib stream, so that a damaged replay can get past inflating and fail only when
// it is parsed.
std::string deflated(const std::string& bytes) {
  // compressBound gives the worst case; compress then puts the true length into size, and the
  // string is cut to it.
  uLongf size = compressBound(bytes.size());
  std::string packed(size, '\0');
  compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
  packed.resize(size);
  return packed;
}

// A player who lets the table play for him, in each room until its last result.
void recordHands() {
  // A fixed seed, set before the server starts, is there to keep the recorded hands alike from run
  // to run.
  engine::random::seed(11);
  TemporaryFolder folder;
  server::Server local;
  ASSERT_TRUE(local.start(folder.path(), 0));
  server::Accounts& accounts = local.world.accounts;
  server::Account& player = accounts.create("guest:replays", "游客");
  player.beans = 10'000'000;
  accounts.save(player);
  recordings().player = player.id;

  CCSocketX socket;
  ASSERT_TRUE(socket.Connect(server::Loopback, local.world.gamePort));
  Connection client(std::move(socket));
  REQUserLogin login;
  login.set_user_id(static_cast<int64_t>(player.id));
  login.set_session_key(accounts.issueToken(player, server::tokens::GameSession));
  client.send(login);
  // Hands out the next frame, moving the server on only when none is waiting. It gives up after 60
  // * 600 / 15 = 2400 rounds or when the connection closes, so a hand that hangs fails the test
  // instead of blocking it.
  const auto next = [&]() -> std::optional<Frame> {
    for (int frames = 0; frames < 60 * 600 && client.isOpen(); frames += 15) {
      if (auto frame = client.receive()) return frame;
      local.advance(15);
      local.waitForInput({client.handle()}, 1);
    }
    return std::nullopt;
  };
  for (const int room : Rooms) {
    REQMatchTable match;
    match.set_roomid(room);
    client.send(match);
    client.send(REQReady());
    // Sent at the start of each hand, so that no move has to be chosen here; the deal and the
    // buying still need their own end messages below.
    REQTrusteeship takeOver;
    takeOver.set_code(0);
    bool over = false;
    while (!over) {
      const std::optional<Frame> frame = next();
      ASSERT_TRUE(frame) << "the hand in room " << room << " did not end";
      const uint32_t id = frame->header.msgId;
      if (id == messageId<NTFGameInit>) client.send(takeOver);
      if (id == messageId<NTFDealCards>) client.send(REQDealEnd());
      if (id == messageId<NTFBuyCards>) client.send(REQBuyEnd());
      // Set anew for each frame, so the room is left at its first NTFResult.
      over = id == messageId<NTFResult>;
    }
  }
  const std::vector<engine::ValueMap> records = server::replays::recordsOf(accounts, player);
  // Walked from the back, which puts the oldest hand first. The tests rely on that order: 0 to 2
  // are the single hands, 3 to 5 the series.
  for (auto record = records.rbegin(); record != records.rend(); ++record) {
    // A missing file becomes an empty string rather than being skipped, so the count and the
    // indexes stay right and the test of the recordings fails on it.
    recordings().files.push_back(server::replays::file(accounts, record->at("playbackid").asString()).value_or(""));
  }
}

// Writes the bytes where FileLoader keeps the file of this URL, making the folder first. It
// returns false if either step fails.
bool cache(const std::string& url, const std::string& bytes) {
  const std::string path = FileLoader::getInstance()->getSavePath(url);
  return engine::files::makeFolder(path.substr(0, path.rfind('/'))) && engine::files::write(path, bytes);
}

// What stepping back must restore: every hand, and the round's leading play. A card is known by its face: a play may
// mark it otherwise than the hand did.
Cards faces(const Cards& cards) {
  // Sorting makes two hands equal whatever the order of their cards, since a card given back need
  // not return to its old place.
  Cards plain = RuleCard::transToCommmons(cards);
  std::ranges::sort(plain);
  return plain;
}

// The state around one frame. The defaulted comparison takes in every member, so a field added
// here is checked on each step back without further code.
struct Snapshot {
  Cards mine;
  std::map<uint64_t, Cards> others;
  int leader = Unset;
  int burn = Unset;
  QVCARDPATTERN roundMax;

  bool operator==(const Snapshot&) const = default;
};

// Found by googletest through the argument's type and used when a comparison fails. Of the round's
// leading play it prints only two fields, so unequal snapshots can print alike.
void PrintTo(const Snapshot& shown, std::ostream* out) {
  *out << "mine " << testing::PrintToString(shown.mine) << ", others " << testing::PrintToString(shown.others)
       << ", leader " << shown.leader << ", burn " << shown.burn << ", round max " << shown.roundMax.cnt_total << " of "
       << shown.roundMax.value_other;
}

class GameVideoTest : public ControllerFixture {
 protected:
  static void SetUpTestSuite() {
    // Skipped when the hands are there already, as when the suite is repeated in one process.
    if (recordings().files.empty()) recordHands();
  }

  // Opens the recorded hand as another player's replay would be, from the file cache, and pauses it at its start.
  void open(const std::string& file) {
    // Serves as the key to the cache path. Each hand is written under this same URL, replacing the
    // one before.
    const std::string url = "http://127.0.0.1:1/playback/1_1_1.dat";
    ASSERT_TRUE(cache(url, file));
    send("NTF_GET_GAMEVIDEO_DATA", url);
    step(3);
    ASSERT_TRUE(app->gameVideoModel->isVideoGame());
    // From here on only the events a test sends move the replay; the check below makes sure that
    // no frame was applied before the pause.
    send("EVT_PROCESS_PAUSE");
    ASSERT_EQ(app->gameVideoModel->getCurNum(), 0);
    frames = static_cast<int>(app->gameVideoModel->getPlayFrame().size());
  }

  Snapshot snapshot() const {
    const GameVideoModel& video = *app->gameVideoModel;
    Snapshot now{.mine = faces(app->gameModel->getDeck()),
                 .leader = app->gameModel->getMaxID(),
                 .burn = app->gameModel->getBurn(),
                 .roundMax = app->gameModel->getRoundMax()};
    for (int seat = 0; seat < SeatCount; ++seat) {
      // The viewed player's hand is kept in gameModel and already stands in mine, so his seat is
      // left out here.
      const uint64_t user = video.getRealUserId(seat);
      if (user != video.getMyUserId()) now.others[user] = faces(video.getCardsByUserId(user));
    }
    return now;
  }

  int frames = 0;
};

TEST_F(GameVideoTest, EveryHandIsRecordedWithTheFramesOfAllSixSeats) {
  ASSERT_EQ(recordings().files.size(), 6U) << "three single hands and a series of three";
  for (const std::string& file : recordings().files) {
    const std::optional<std::string> bytes = engine::inflate(file, 102400);
    ASSERT_TRUE(bytes);
    PlayBackPackage package;
    ASSERT_TRUE(package.ParseFromString(*bytes));
    EXPECT_EQ(package.abs().item_list_size(), 6);
    int deals = 0;
    // Each comparison adds 0 or 1, which counts the frames of this type.
    for (const PlayFrame& frame : package.dat().frame_list()) deals += frame.msgtype() == 0x04010100;
    EXPECT_EQ(deals, 6) << "the player's hand and the five computers'";
    EXPECT_EQ(package.dat().frame_list(0).msgtype(), 0x0401000B) << "the seats' players first";
  }
}

// Forward one frame at a time, then back: each step back restores what the step forward found.
TEST_F(GameVideoTest, UndoingEveryFrameRestoresTheHandsAndTheLeadingPlay) {
  // Hand 4 is the middle one of the tribute series, which takes up 3 to 5.
  for (const size_t hand : {0, 1, 2, 4}) {
    SCOPED_TRACE(hand);
    open(recordings().files[hand]);
    std::vector<Snapshot> before;
    // The largest hand seen on the way. Without it, a replay that dealt nothing would pass, as
    // empty snapshots equal each other.
    size_t mostCards = 0;
    for (int step = 0; step < frames; ++step) {
      // Taken before the step, so before[n] is the table as frame n found it.
      before.push_back(snapshot());
      send("EVT_PROCESS_ADVANCE");
      mostCards = std::max(mostCards, app->gameModel->getDeck().size());
    }
    EXPECT_EQ(app->gameVideoModel->getCurNum(), frames);
    EXPECT_GE(mostCards, 27U) << "the viewed player was dealt his hand";
    // Undone from the last frame down: with 3 frames the steps back must give before[2], before[1]
    // and before[0]. The first mismatch ends the test, since the later ones would mostly repeat
    // it.
    for (int step = frames - 1; step >= 0; --step) {
      send("EVT_PROCESS_ROLLBACK");
      ASSERT_EQ(snapshot(), before[step]) << "back over frame " << step << " of " << frames;
    }
    // Leaves the replay before the next hand is opened over the same URL.
    send("EVT_PROCESS_END");
    step(2);
  }
}

TEST_F(GameVideoTest, ASlideStepsItsShareOfTheFramesAndAStepAtEitherEndDoesNothing) {
  open(recordings().files[0]);
  send("EVT_PROCESS_ROLLBACK");
  EXPECT_EQ(app->gameVideoModel->getCurNum(), 0);
  // The share is taken of the whole replay and cut to whole frames. With 103 frames, 0.25 steps 25
  // forward, and the 0.1 below steps 10 back, to frame 15.
  send("EVT_PROCESS_SLIDE_ADVANCE", 0.25F);
  const int quarter = static_cast<int>(std::trunc(0.25F * static_cast<float>(frames)));
  EXPECT_EQ(app->gameVideoModel->getCurNum(), quarter);
  send("EVT_PROCESS_SLIDE_ROLLBACK", 0.1F);
  EXPECT_EQ(app->gameVideoModel->getCurNum(),
            quarter - static_cast<int>(std::trunc(0.1F * static_cast<float>(frames))));
  // Comes to about half a frame, which is cut to 0.
  send("EVT_PROCESS_SLIDE_ADVANCE", 0.5F / static_cast<float>(frames));
  EXPECT_EQ(app->gameVideoModel->getCurNum(), quarter - static_cast<int>(std::trunc(0.1F * static_cast<float>(frames))))
      << "less than a frame steps nothing";
  // Asks for twice the frames there are, and must stop at the last.
  send("EVT_PROCESS_SLIDE_ADVANCE", 2.0F);
  EXPECT_EQ(app->gameVideoModel->getCurNum(), frames);
  send("EVT_PROCESS_ADVANCE");
  EXPECT_EQ(app->gameVideoModel->getCurNum(), frames);
}

// Playing, a frame a second, and a run of the players' statuses with the frame after it.
TEST_F(GameVideoTest, PlayingAppliesAFrameEachSecondUntilTheEnd) {
  open(recordings().files[0]);
  send("EVT_PROCESS_PLAY");
  // Read after the play event, so that only frames applied while the clock runs count as progress.
  const int before = app->gameVideoModel->getCurNum();
  wait(1.05F);
  EXPECT_GT(app->gameVideoModel->getCurNum(), before);
  // One second for each frame is the most it can take, since frames applied together only shorten
  // it; 2 more seconds leave a margin.
  wait(static_cast<float>(frames) + 2);
  EXPECT_EQ(app->gameVideoModel->getCurNum(), frames);
  EXPECT_TRUE(recorder.saw("SHOW_GAME_RESULT")) << "the last frame shows the settlement";
}

TEST_F(GameVideoTest, AFileThatDoesNotPlayIsDroppedAndCountsAsAFailedDownload) {
  const std::string url = "http://127.0.0.1:1/playback/2_2_2.dat";
  const std::string path = FileLoader::getInstance()->getSavePath(url);
  // The first is no zlib stream at all. The second inflates, but its first byte, 'n' or 0x6E,
  // carries wire type 6, which protobuf does not have, so parsing fails.
  for (const std::string& damaged : {std::string("garbage"), deflated("not a package")}) {
    ASSERT_TRUE(cache(url, damaged));
    recorder.clear();
    send("NTF_GET_GAMEVIDEO_DATA", url);
    step(2);
    EXPECT_FALSE(app->gameVideoModel->isVideoGame());
    EXPECT_FALSE(engine::files::exists(path)) << "the next try downloads it again";
    // The failed replay must not leave a viewed player behind in the model.
    EXPECT_EQ(app->gameVideoModel->getMyUserId(), static_cast<uint64_t>(Unset));
  }
}

TEST(ReplayNumber, IsFoundInAPastedText) {
  const std::string code = replay_number::identificationCode("12_34_56");
  struct Case {
    std::string text;
    std::string found;
  };
  // Three numbers joined by underscores are needed, and of a longer run the first three are taken.
  // A code marked $5, or one without a mark, must belong to the number, or nothing is found. Under
  // another mark, even one too large for a 32-bit int, the code is not held against the number,
  // and neither is an empty one.
  const Case cases[] = {
      {"", ""},
      {"12_34_56", "12_34_56"},
      {"录像编号：12_34_56\n看看", "12_34_56"},
      {"12_34", ""},
      {"x12_34_56_78", "12_34_56"},
      {"12_34_56 识别编码：$5#" + code + "#", "12_34_56"},
      {"12_34_56 识别编码：$5#MTIz#", ""},
      {"12_34_56 识别编码：$7#MTIz#", "12_34_56"},
      {"12_34_56 识别编码：$99999999999#MTIz#", "12_34_56"},
      {"12_34_56 #MTIz#", ""},
      {"12_34_56 ##", "12_34_56"},
  };
  for (const Case& pasted : cases) EXPECT_EQ(replay_number::getVideoOtherId(pasted.text), pasted.found) << pasted.text;
  EXPECT_EQ(replay_number::getVideoOtherId(std::string(5000, 'x') + "12_34_56"), "") << "only the start is read";
}

TEST_F(GameVideoTest, TheCopiedReportNamesItsReplayAndReadsBack) {
  for (const bool tribute : {false, true}) {
    // The id has the three-part form that getVideoOtherId looks for, and currcnt is the 2 expected
    // in the tribute line.
    QVPLAYBACKCONFIG record{.playtime = "2024-05-15 12:00:00", .playbackid = "100001_3_7", .currcnt = 2};
    record.roominfo.tribute = tribute;
    app->gameVideoModel->setCurPlayBackInfo(record);
    CopyReportInfoLayer* panel = CopyReportInfoLayer::create();
    ASSERT_TRUE(panel);
    const std::string text = panel->reportText();
    // A tribute hand adds one line, the one that names its place in the series.
    EXPECT_EQ(std::ranges::count(text, '\n'), tribute ? 4 : 3);
    EXPECT_EQ(tribute, text.find("进贡第2局") != std::string::npos);
    EXPECT_EQ(replay_number::getVideoOtherId(text), "100001_3_7");
  }
}

// The hand's start comes as a text and its end as a time; both read on the machine's clock, here far from Beijing.
TEST_F(GameVideoTest, TheSummaryReadsTheHandsStartAndEndOnOneClock) {
  // In December this zone is 13 hours behind Beijing. An end written in Beijing time would read
  // 06:59:30 beside a start of 17:44:00.
  setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
  tzset();
  // tm_mon counts from 0 and tm_year from 1900, so this is 31 December 2026; tm_isdst of -1 lets
  // mktime work out daylight saving itself.
  std::tm ended{.tm_sec = 30, .tm_min = 59, .tm_hour = 17, .tm_mday = 31, .tm_mon = 11, .tm_year = 126, .tm_isdst = -1};
  QVPLAYBACKCONFIG record{.playtime = "2026-12-31 17:44:00", .endtime = static_cast<int>(std::mktime(&ended))};
  show(VideoAbstract::create(record));
  step(2);
  // Looked up while the zone is still set, and judged only after it has been cleared for the tests
  // that follow.
  const testing::AssertionResult shown = shows("17:44:00至17:59:30");
  unsetenv("TZ");
  tzset();
  EXPECT_TRUE(shown);
}

// The list's answer may come in the very frame of the request, and only a hall that is on the screen hears it.
TEST_F(GameVideoTest, LeavingAReplayOnlineComesBackToTheListInTheHall) {
  open(recordings().files[0]);
  app->remoteModel->setOnline(true);
  succeed("/get/playinfo/list", R"("maxnum": 15, "playinfolist": [])");
  // Kept only to be compared with the later scene; leaving the replay may destroy it, so it must
  // not be dereferenced.
  const engine::Scene* replay = engine::stage().scene();
  bool askedInTheHall = false;
  // Has to listen before the replay is left. It notes which scene is on the stage at the moment of
  // the request, which could not be told afterwards.
  const Listening asked("EVT_GET_GAME_VIDEO_LIST", [&](engine::Event*) {
    askedInTheHall = engine::stage().scene() && engine::stage().scene() != replay;
  });
  send("EVT_PROCESS_END");
  step();
  settleHttp();
  step(30);
  EXPECT_TRUE(askedInTheHall);
  // A second request would mean that the list was also asked for outside the hall, or twice in it.
  EXPECT_EQ(requestCount("/get/playinfo/list"), 1);
  EXPECT_TRUE(shows("牌局录像"));
}

}  // namespace
