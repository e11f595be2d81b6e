// Every message that the server may send, filled with random and extreme values, reaches the channels, models,
// controllers and views in the hall, at a table in play (its chat window open too), at a private table that the
// player watches and at a Dou Di Zhu table; so do random bytes. Nothing may crash, hang or log an error.
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/reflection.h>
#include <google/protobuf/stubs/logging.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "DDZ/DDZFacade.h"
#include "DDZ/models/DDZSeatModel.h"
#include "Engine/core/Files.h"
#include "Net/Socket/ConnectProxy.h"
#include "Net/Socket/OnlineModel.h"
#include "Tests/support/ControllerFixture.h"
#include "Tests/support/FakeGameServer.h"
#include "app/Screens.h"
#include "ddzProtocol.pb.h"
#include "features/account/usercenter/UserCenterLayer.h"
#include "features/dozez/DozezLayer.h"
#include "features/family/FamilyLayer.h"
#include "features/rozaze/RozazeLayer.h"
#include "features/shop/scene/ShopLayer.h"
#include "hall/CustomScene.h"
#include "hall/attached/LuaHelper.h"
#include "models/games/AttachedGameModel.h"
#include "models/session/RemoteModel.h"
#include "models/table/RoomModel.h"
#include "models/user/ViewerModel.h"
#include "records/HallStart.h"
#include "records/MenuOption.h"
#include "table/online/GameOnline.h"
#include "zudedIvizodez.pb.h"

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

struct Incoming {
  const char* name;
  uint32_t id;
};

// Answers, notifications, pushes and the two envelopes: what travels from the server to the client.
constexpr bool fromServer(uint32_t id) {
  const uint32_t kind = id >> 24;
  return kind == 0x02 || kind == 0x04 || kind == 0x08 || id == messageId<DDZGameMessage> ||
         id == messageId<AttachedMsg>;
}

std::vector<Incoming> incoming() {
  std::vector<Incoming> all;
#define ADD_INCOMING(Message, id) \
  if (fromServer(id)) all.push_back({#Message, id});
  FOR_EACH_MESSAGE_ID(ADD_INCOMING)
#undef ADD_INCOMING
  return all;
}

// What a Dou Di Zhu table receives inside DDZGameMessage, by its inner id.
const std::vector<Incoming> DouDiZhuIncoming{
    {"ACKDDZCustomChat", 0x0200000E}, {"ACKDDZCustomChat", 0x0200000F}, {"ACKDDZCustomChat", 0x02000010},
    {"ACKDDZRejoinGame", 0x02000012}, {"NTFDDZGameInit", 0x04000001},   {"NTFDDZDeal", 0x04000002},
    {"NTFDDZToken", 0x04000003},      {"NTFDDZJDZ", 0x04000004},        {"NTFDDZLord", 0x04000005},
    {"NTFDDZPlay", 0x04000006},       {"NTFDDZFollow", 0x04000007},     {"NTFDDZResult", 0x04000008},
    {"NTFDDZAbandon", 0x04000009},    {"NTFDDZMultiple", 0x0400000A},   {"NTFDDZBoardInfo", 0x0400000B},
    {"NTFDDZChat", 0x0400000E},       {"NTFDDZUseProp", 0x0400000F},    {"NTFDDZVipChat", 0x04000010},
    {"NTFDDZCharmChg", 0x04000011},
};

// Random values that lean to the edges: zero, one, minus one, the limits of the type, and far too many of a kind.
class Filler {
 public:
  explicit Filler(uint32_t seed) : chance_(seed) {}

  void fill(Message& message, int depth = 0) {
    const auto* descriptor = message.GetDescriptor();
    const auto* reflection = message.GetReflection();
    for (int i = 0; i < descriptor->field_count(); ++i) {
      const FieldDescriptor* field = descriptor->field(i);
      if (chance_() % 4 == 0) continue;
      if (field->is_repeated()) {
        const int count = depth > 1 ? 0 : pickCount();
        for (int n = 0; n < count; ++n) add(message, *reflection, *field, depth);
      } else {
        set(message, *reflection, *field, depth);
      }
    }
  }

 private:
  int pickCount() {
    const int counts[] = {0, 1, 2, 6, 7, 40, 300};
    return counts[chance_() % std::size(counts)];
  }
  int64_t integer() {
    const int64_t edges[] = {0, 1, -1, 2, 5, 6, 100, INT32_MAX, INT32_MIN, INT64_MAX, INT64_MIN, UINT32_MAX};
    return chance_() % 2 ? edges[chance_() % std::size(edges)] : static_cast<int64_t>(chance_()) - INT32_MAX / 2;
  }
  std::string text() {
    const char* texts[] = {"", "够级", "%s%n%d", "\xFF\xFE\x80", "<b>&amp;</b>\n"};
    if (chance_() % 3) return texts[chance_() % std::size(texts)];
    return std::string(chance_() % 2000, static_cast<char>(chance_()));
  }

  void set(Message& message, const google::protobuf::Reflection& reflection, const FieldDescriptor& field, int depth) {
    switch (field.cpp_type()) {
      case FieldDescriptor::CPPTYPE_INT32:
        return reflection.SetInt32(&message, &field, static_cast<int32_t>(integer()));
      case FieldDescriptor::CPPTYPE_INT64: return reflection.SetInt64(&message, &field, integer());
      case FieldDescriptor::CPPTYPE_UINT32:
        return reflection.SetUInt32(&message, &field, static_cast<uint32_t>(integer()));
      case FieldDescriptor::CPPTYPE_UINT64:
        return reflection.SetUInt64(&message, &field, static_cast<uint64_t>(integer()));
      case FieldDescriptor::CPPTYPE_DOUBLE:
        return reflection.SetDouble(&message, &field, static_cast<double>(integer()));
      case FieldDescriptor::CPPTYPE_FLOAT: return reflection.SetFloat(&message, &field, static_cast<float>(integer()));
      case FieldDescriptor::CPPTYPE_BOOL: return reflection.SetBool(&message, &field, chance_() % 2);
      case FieldDescriptor::CPPTYPE_ENUM: {
        const auto* values = field.enum_type();
        return reflection.SetEnum(&message, &field, values->value(static_cast<int>(chance_() % values->value_count())));
      }
      case FieldDescriptor::CPPTYPE_STRING: return reflection.SetString(&message, &field, text());
      case FieldDescriptor::CPPTYPE_MESSAGE:
        if (depth < 3) fill(*reflection.MutableMessage(&message, &field), depth + 1);
        return;
    }
  }

  void add(Message& message, const google::protobuf::Reflection& reflection, const FieldDescriptor& field, int depth) {
    switch (field.cpp_type()) {
      case FieldDescriptor::CPPTYPE_INT32:
        return reflection.AddInt32(&message, &field, static_cast<int32_t>(integer()));
      case FieldDescriptor::CPPTYPE_INT64: return reflection.AddInt64(&message, &field, integer());
      case FieldDescriptor::CPPTYPE_UINT32:
        return reflection.AddUInt32(&message, &field, static_cast<uint32_t>(integer()));
      case FieldDescriptor::CPPTYPE_UINT64:
        return reflection.AddUInt64(&message, &field, static_cast<uint64_t>(integer()));
      case FieldDescriptor::CPPTYPE_DOUBLE:
        return reflection.AddDouble(&message, &field, static_cast<double>(integer()));
      case FieldDescriptor::CPPTYPE_FLOAT: return reflection.AddFloat(&message, &field, static_cast<float>(integer()));
      case FieldDescriptor::CPPTYPE_BOOL: return reflection.AddBool(&message, &field, chance_() % 2);
      case FieldDescriptor::CPPTYPE_ENUM: {
        const auto* values = field.enum_type();
        return reflection.AddEnum(&message, &field, values->value(static_cast<int>(chance_() % values->value_count())));
      }
      case FieldDescriptor::CPPTYPE_STRING: return reflection.AddString(&message, &field, text());
      case FieldDescriptor::CPPTYPE_MESSAGE: fill(*reflection.AddMessage(&message, &field), depth + 1); return;
    }
  }

  std::mt19937 chance_;
};

const PKROOM Plain{.roomid = 7, .roomtype = 1, .playtype = 1, .cost = 50, .base_point = 100};
const PKROOM Privy{.roomid = 9, .roomtype = 99};

class MessageFuzz : public ControllerFixture {
 protected:
  MessageFuzz() {
    protobufErrors().clear();
    app->remoteModel->setGameSession("session key");
    app->remoteModel->setConnInfo({FakeGameServer::Host, game.port()});
    reconnectIfDropped();
    app->roomModel->setListRoomInfo({Plain, Privy});
    app->roomModel->setCurrentRoom(Plain);
  }
  ~MessageFuzz() override {
    app->onlineModel->reset();
    google::protobuf::SetLogHandler(otherHandler_);
    EXPECT_EQ(protobufErrors(), "");
  }

  // What the protobuf library complains of, such as a message that misses a required field, is an error in the log.
  static std::string& protobufErrors() {
    static std::string errors;
    return errors;
  }
  static void noteProtobufError(google::protobuf::LogLevel level, const char*, int, const std::string& message) {
    if (level >= google::protobuf::LOGLEVEL_ERROR && protobufErrors().size() < 2000) protobufErrors() += message + "\n";
  }

  // Seated at a table whose hand has been dealt.
  void sitDownInAHand() {
    game.send<NTFMatchTable>("roomid: 7 tableid: 3 seatid: 2 ri { roomid: 7 roomtype: 1 playtype: 1 base_point: 100 }");
    game.deliver();
    step();
    dispatch("RLT_JOIN_GAME", engine::ValueMap{{"rlt", 0}});
    dispatch("EVT_SEATED");
    game.send<NTFGameInit>("");
    game.send<NTFDealCards>("");
    game.deliver();
  }

  bool atOnlineTable() const {
    for (Node* child : scene()->children()) {
      if (dynamic_cast<GameOnline*>(child)) return true;
    }
    return false;
  }

  // Sends random messages of every kind for about so many seconds, or for MESSAGE_FUZZ_SECONDS in a long run. Dou Di
  // Zhu's messages travel in their envelope.
  void attack(uint32_t seed, double seconds, const std::vector<Incoming>& all = incoming(), bool douDiZhu = false) {
    seed = repeated(seed);
    ASSERT_FALSE(all.empty());
    Filler filler(seed);
    std::mt19937 chance(seed);
    const auto end = until(seconds);
    size_t sent = 0;
    while (std::chrono::steady_clock::now() < end || sent < all.size()) {
      const Incoming& next = all[sent++ % all.size()];
      const auto* type = google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(next.name);
      ASSERT_NE(type, nullptr) << next.name;
      std::unique_ptr<Message> message(
          google::protobuf::MessageFactory::generated_factory()->GetPrototype(type)->New());
      // A frame that is too long is dropped whole before it is read, as the transport's own test shows.
      do {
        message->Clear();
        filler.fill(*message);
      } while (message->ByteSizeLong() > Frame::MaxBodySize);
      SCOPED_TRACE(std::string(next.name) + " " + message->ShortDebugString().substr(0, 300));
      if (douDiZhu) {
        DDZGameMessage envelope;
        envelope.set_msgid(static_cast<int32_t>(next.id));
        envelope.set_msgbody(message->SerializePartialAsString());
        game.sendFrame(messageId<DDZGameMessage>, envelope.SerializeAsString(), chance());
      } else {
        game.sendFrame(next.id, message->SerializePartialAsString(), chance());
      }
      game.deliver();
      game.runFor(static_cast<float>(chance() % 3));
      game.takeFrames();
      reconnectIfDropped();
    }
    EXPECT_GE(sent, all.size());
    RecordProperty("messages", static_cast<int>(sent));
  }

  // Each repetition of a test draws other values.
  static uint32_t repeated(uint32_t seed) {
    static uint32_t repetition = 0;
    return seed + 1000 * repetition++;
  }
  // The end of a run of so many seconds, or of MESSAGE_FUZZ_SECONDS in a long run.
  static std::chrono::steady_clock::time_point until(double seconds) {
    if (const char* longer = std::getenv("MESSAGE_FUZZ_SECONDS")) seconds = std::atof(longer);
    return std::chrono::steady_clock::now() +
           std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
  }

  // Logs in when not connected: at first, and when a message has ended the session (a login elsewhere, a kick).
  void reconnectIfDropped() {
    if (!game.hasCaller()) {
      if (app->connectProxy->GetTraffic().state != SocketState::Idle) return;
      app->connectProxy->DoConnect();
      if (!game.hasCaller()) return;
    }
    game.accept();
    game.runFor(0.1f);
    game.takeFrames();
    game.send<ACKUserLogin>("result_id: 0");
    game.deliver();
  }

  FakeGameServer game{*app->connectProxy, [this] { step(); }};
  google::protobuf::LogHandler* otherHandler_ = google::protobuf::SetLogHandler(&noteProtobufError);
};

TEST_F(MessageFuzz, InTheHall) {
  screens::openHall(HallPage::Main, HallTip::None, false);
  step(2);
  ASSERT_NE(dynamic_cast<CustomScene*>(scene()), nullptr);
  attack(1, 1.0);
}

TEST_F(MessageFuzz, OnThePrivateTablesPageOfTheHall) {
  screens::openHall(HallPage::Privy, HallTip::None, false);
  step(2);
  ASSERT_NE(dynamic_cast<CustomScene*>(scene()), nullptr);
  attack(7, 1.0);
}

// 猜大小 as the local server packs it, running in the hall with its channel open.
TEST_F(MessageFuzz, InAnOpenAttachedGame) {
  screens::openHall(HallPage::Main, HallTip::None, false);
  step(2);
  auto* hall = dynamic_cast<CustomScene*>(scene());
  ASSERT_NE(hall, nullptr);
  luahelper::LuaHelper& helper = *luahelper::LuaHelper::getInstance();
  helper.initialize();
  dispatch("ATTACHED_GAME_START");
  app->attachedGameModel->setSearchPath({engine::files::packageFolder() + "../smallgames/caidaxiao/src/",
                                         engine::files::packageFolder() + "../smallgames/caidaxiao/res/"});
  app->attachedGameModel->setGameRunning(true);
  ASSERT_EQ(helper.executeScriptFile("main.lua"), 0);
  app->onlineModel->createAttachedChannel();
  attack(8, 1.0);
  app->attachedGameModel->setGameRunning(false);
  app->attachedGameModel->resumeSearchPath();
}

// The hall's doors that stay open over it: the shop, the family, the user centre, the fruit board and the prize wheel,
// each opened as its button opens it, with whatever the web server answers.
TEST_F(MessageFuzz, WithADoorOfTheHallOpen) {
  const std::vector<std::pair<std::string, std::function<engine::Node*()>>> doors{
      {"shop", [] { return ShopLayer::create(); }},
      {"family", [] { return FamilyLayer::create(); }},
      {"user centre", [] { return UserCenterLayer::create(0); }},
      {"fruit board", [] { return DozezLayer::create(false); }},
      {"prize wheel", [] { return build<RozazeLayer>(); }},
  };
  uint32_t seed = 20;
  for (const auto& [name, open] : doors) {
    SCOPED_TRACE(name);
    screens::openHall(HallPage::Main, HallTip::None, false);
    step(2);
    ASSERT_NE(dynamic_cast<CustomScene*>(scene()), nullptr);
    scene()->addChild(open());
    settleHttp();
    attack(seed++, 0.5);
  }
}

TEST_F(MessageFuzz, AtATableInPlay) {
  sitDownInAHand();
  attack(2, 1.0);
}

// The chat window, or the horn page where the table has no chat.
TEST_F(MessageFuzz, AtATableWithItsChatWindowOpen) {
  sitDownInAHand();
  ASSERT_TRUE(atOnlineTable());
  dispatch("NTF_INIT_CHAT");
  step();
  tap("button/btn_chat_normal.png");
  if (sees("我知道了")) tap("我知道了");
  ASSERT_TRUE(sees("常用语") || sees("请输入全服广播信息…"));
  attack(4, 1.0);
}

TEST_F(MessageFuzz, WatchingAPrivateTable) {
  succeed("/privy/watchtable", R"("roomid": 9, "tableid": 777, "roominfo": {"roomtype": 99}, "watchnum": 4)");
  send("EVT_PRIVY_WATCHGAME", ValueMap{{"privyid", 777}, {"password", ""}});
  game.send<ACKViewerJoinTable>("result_id: 0");
  game.deliver();
  step();
  ASSERT_EQ(app->viewerModel->getMyViewStatus(), ViewerModel::Watching);
  ASSERT_TRUE(atOnlineTable());
  attack(5, 1.0);
}

TEST_F(MessageFuzz, AtADouDiZhuTable) {
  DDZFacade::initialize();
  app->onlineModel->createDDZGameChannel();
  // Players whose ids the random values often name: 1 is this player.
  gddz->seatModel->setMyUserId(1);
  for (const int seat : {0, 1, 2}) gddz->seatModel->setRealSeatUser(seat, seat == 2 ? 100 : seat + 1);
  attack(6, 1.0, DouDiZhuIncoming, true);
  app->onlineModel->destroyDDZGameChannel();
  DDZFacade::finalize();
}

TEST_F(MessageFuzz, RandomBytes) {
  sitDownInAHand();
  std::mt19937 chance(repeated(3));
  const auto end = until(0);
  int burst = 0;
  for (; burst < 200 || std::chrono::steady_clock::now() < end; ++burst) {
    std::string bytes(chance() % 300, '\0');
    for (char& byte : bytes) byte = static_cast<char>(chance());
    game.sendBytes(bytes, 0);
    game.runFor(0.05f);
    reconnectIfDropped();
  }
  game.runFor(1);
  RecordProperty("bursts", burst);
}

}  // namespace
