// Servers and players' devices hold these messages, so the schemas must not drift.
#include <google/protobuf/descriptor.pb.h>
#include <gtest/gtest.h>

#include <string>

#include "ddzProtocol.pb.h"
#include "goujiLocalProtocol.pb.h"
#include "goujiOfflineProtocol.pb.h"
#include "zudedIvizodez.pb.h"

namespace {

using namespace std::string_literals;

// Copies the description of the whole file in which Message is declared, so one message is enough
// to reach its schema.
template <class Message>
google::protobuf::FileDescriptorProto schemaOf() {
  google::protobuf::FileDescriptorProto schema;
  Message::descriptor()->file()->CopyTo(&schema);
  return schema;
}

TEST(Schemas, HoldTheirMessages) {
  // Only top-level messages are counted; nested ones belong to the message around them.
  EXPECT_EQ(schemaOf<REQHold>().message_type_size(), 228);
  EXPECT_EQ(schemaOf<AccountInfo>().message_type_size(), 15);
  EXPECT_EQ(schemaOf<OfflineScore>().message_type_size(), 16);
  EXPECT_EQ(schemaOf<NTFDDZDeal>().message_type_size(), 26);
}

// Any field added, dropped or renamed shows in the size of the descriptor.
TEST(Schemas, KeepTheirDescriptorSizes) {
  EXPECT_EQ(schemaOf<REQHold>().ByteSizeLong(), 17335u);
  EXPECT_EQ(schemaOf<AccountInfo>().ByteSizeLong(), 1440u);
  EXPECT_EQ(schemaOf<OfflineScore>().ByteSizeLong(), 3411u);
}

TEST(Schemas, ChatReportStartsAtFieldTwo) {
  ReportChatInfo report;
  report.set_from_id(7);
  report.set_record_time(300);
  // 0x10 is field 2 and 0x28 field 5, both varints. 300 is written as ac 02, which is 44 + 2 *
  // 128.
  EXPECT_EQ(report.SerializeAsString(), "\x10\x07\x28\xac\x02"s);
}

TEST(Schemas, CardListsAreWrittenUnpacked) {
  REQDDZPlay play;
  play.add_cardid(135);
  play.add_cardid(146);
  play.set_pattern(2);
  // The tag 0x08 is repeated before each card: 87 01 is 135 and 92 01 is 146. A packed list would
  // have one tag and a length.
  EXPECT_EQ(play.SerializeAsString(), "\x08\x87\x01\x08\x92\x01\x10\x02"s);
}

TEST(Schemas, LoginWritesItsZeroes) {
  REQUserLogin login;
  login.set_user_id(10001);
  login.set_session_key("key");
  login.set_client_version(0);
  login.set_syncgame(0);
  // Fields set to zero are still written, as 18 00 and 20 00. The s suffix keeps these zero bytes,
  // where a plain literal would end at the first one.
  EXPECT_EQ(login.SerializeAsString(), "\x08\x91\x4e\x12\x03key\x18\x00\x20\x00"s);
}

TEST(Schemas, BoardItemSkipsTwoNumbersAndMayLackRequiredFields) {
  BoardInfoItem item;
  item.add_card_id(1);
  item.set_state_revolt(-1);
  // Card_id is field 6 (0x30) and state_revolt field 9 (0x48). A negative number is extended to 64
  // bits, so -1 takes ten bytes. The partial call is needed because required fields are unset.
  EXPECT_EQ(item.SerializePartialAsString(), "\x30\x01\x48\xff\xff\xff\xff\xff\xff\xff\xff\xff\x01"s);
}

}  // namespace
