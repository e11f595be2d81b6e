// Servers and players' devices hold these messages, so the schemas must not drift.
#include <google/protobuf/descriptor.pb.h>
#include <gtest/gtest.h>

#include <string>

#include "ddzProtocol.pb.h"
#include "goujiLocalProtocol.pb.h"
#include "goujiOfflineProtocol.pb.h"

namespace {

using namespace std::string_literals;

template <class Message>
google::protobuf::FileDescriptorProto schemaOf() {
  google::protobuf::FileDescriptorProto schema;
  Message::descriptor()->file()->CopyTo(&schema);
  return schema;
}

TEST(Schemas, HoldTheirMessages) {
  EXPECT_EQ(schemaOf<AccountInfo>().message_type_size(), 15);
  EXPECT_EQ(schemaOf<OfflineScore>().message_type_size(), 16);
  EXPECT_EQ(schemaOf<NTFDDZDeal>().message_type_size(), 26);
}

// Any field added, dropped or renamed shows in the size of the descriptor.
TEST(Schemas, KeepTheirDescriptorSizes) {
  EXPECT_EQ(schemaOf<AccountInfo>().ByteSizeLong(), 1440u);
  EXPECT_EQ(schemaOf<OfflineScore>().ByteSizeLong(), 3411u);
}

TEST(Schemas, ChatReportStartsAtFieldTwo) {
  ReportChatInfo report;
  report.set_from_id(7);
  report.set_record_time(300);
  EXPECT_EQ(report.SerializeAsString(), "\x10\x07\x28\xac\x02"s);
}

TEST(Schemas, CardListsAreWrittenUnpacked) {
  REQDDZPlay play;
  play.add_cardid(135);
  play.add_cardid(146);
  play.set_pattern(2);
  EXPECT_EQ(play.SerializeAsString(), "\x08\x87\x01\x08\x92\x01\x10\x02"s);
}

}  // namespace
