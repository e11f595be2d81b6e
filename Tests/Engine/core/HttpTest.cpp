#include "Engine/core/Http.h"

#include <gmock/gmock.h>

#include "Tests/support/LoopbackHttpServer.h"

using namespace engine;
using testing::HasSubstr;

namespace {

HttpResponse fetch(HttpRequest request) {
  HttpResponse answer;
  http().send(std::move(request), [&answer](const HttpResponse& response) { answer = response; });
  finishHttpRequests();
  return answer;
}

}  // namespace

TEST(Http, ASilentServerTimesOutAndTheQueueMovesOn) {
  LoopbackHttpServer server;
  server.replyToOthers("answer");
  server.hold("/silent");
  const HttpResponse late = fetch({.url = server.url("/silent"), .transferTimeout = 0.2f});
  EXPECT_FALSE(late.succeeded());
  EXPECT_THAT(late.error, HasSubstr("Timeout"));
  EXPECT_EQ(fetch({.url = server.url("/next")}).body, "answer");
}

TEST(Http, AnUntrustedCertificateIsRefusedBeforeAnythingIsSent) {
  LoopbackHttpServer server(LoopbackHttpServer::Security::SelfSignedCertificate);
  server.replyToOthers("answer");
  const HttpResponse response = fetch({.url = server.url("/login")});
  EXPECT_FALSE(response.succeeded());
  EXPECT_THAT(response.error, HasSubstr("certificate"));
  EXPECT_THAT(server.paths(), testing::IsEmpty());
}

TEST(Http, RefusesOtherSchemesAndOversizedAnswers) {
  EXPECT_FALSE(fetch({.url = "file:///etc/hostname"}).succeeded());

  LoopbackHttpServer server;
  server.replyToOthers(std::string(1001, 'x'));
  EXPECT_TRUE(fetch({.url = server.url("/"), .maxBodyBytes = 1001}).succeeded());
  EXPECT_FALSE(fetch({.url = server.url("/"), .maxBodyBytes = 1000}).succeeded());
}
