/*
 * Gives each test a world and a web server on a port the system picks, and a small HTTP client
 * that carries its cookie from one answer to the next request.
 */
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <optional>
#include <string>

#include "Engine/core/ValueFormats.h"
#include "LocalServer/web/WebServer.h"
#include "Tests/support/TemporaryFolder.h"

namespace server {

// A web server of its own on a fresh folder, and one client with its cookie.
struct WebServerFixture : testing::Test {
  WebServerFixture() { restart(); }

  // The server goes first, since it works on the world by reference. The folder stays, so the new
  // world opens the same database.
  void restart() {
    web.reset();
    world.emplace();
    ASSERT_TRUE(world->accounts.open(folder.path() + "accounts.db"));
    ASSERT_TRUE(web.emplace(*world).start(0));
  }

  engine::Value post(const std::string& path, const httplib::Params& parameters = {}) {
    const auto response = httplib::Client(world->webAddress).Post(path, {{"Cookie", cookie}}, parameters);
    if (response->has_header("Set-Cookie")) cookie = response->get_header_value("Set-Cookie");
    return engine::parseJson(response->body);
  }
  int codeOf(const std::string& path, const httplib::Params& parameters = {}) {
    return post(path, parameters)["code"].asInt();
  }
  // The device id is fixed, so repeated logins reach the same account.
  Account& logInAsGuest() { return *world->accounts.find(post("/guestlogin/v2", {{"deviceid", "d"}})["id"].asInt()); }

  TemporaryFolder folder;
  std::optional<World> world;
  std::optional<WebServer> web;
  std::string cookie;
};

}  // namespace server
