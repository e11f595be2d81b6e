/*
 * Holds a table of named text values that is loaded from the local store and replaced when the
 * server has a newer one. doInit sets the request's parameters and loads the stored table; it must
 * come before doCheckVars, which does nothing while gameId_ is 0. doCheckVars posts the version
 * held, and onHttpResponse reports the outcome to the delegate. A changed table passes through
 * keep, which stores it, and doReloadVars, which parses it into vars_ for doReadVar.
 */
#include "config/AppOnlineVars.h"

#include "Engine/core/Base64.h"
#include "Engine/core/Clock.h"
#include "Engine/core/Http.h"
#include "Engine/core/Ref.h"
#include "Engine/core/Store.h"
#include "Engine/core/ValueFormats.h"
#include "config/Settings.h"
#include "util/ReaderWriter.h"
#include "util/WebVariables.h"

using engine::Value;
using util::ReaderWriter;

namespace {

constexpr const char* VersionKey = "apponlinevars_version";
constexpr const char* DataKey = "apponlinevars_data";
constexpr int FreshSeconds = 900;

// Missing stands for a code that is absent or no integer. It matches neither accepted code, so
// such an answer ends in onCheckVarsFailed(-1).
enum AnswerCode { Missing = -1, Changed = 0, Unchanged = 1 };

// A member of another type reads as absent.
std::string textOf(const Value& member) { return member.type() == Value::Type::Text ? member.asString() : ""; }
int numberOf(const Value& member, int absent) {
  return member.type() == Value::Type::Integer ? member.asInt() : absent;
}

}  // namespace

AppOnlineVars* AppOnlineVars::getInstance() { return &engine::immortal<AppOnlineVars>(); }

void AppOnlineVars::doInit(int gameId, const std::string& channel, const std::string& channelGroup,
                           const std::string& type, AppOnlineVarsDelegate* delegate) {
  gameId_ = gameId;
  channel_ = channel;
  channelGroup_ = channelGroup;
  type_ = type;
  delegate_ = delegate;
  doReloadVars(ReaderWriter::LoadIntegerFromXML(VersionKey), ReaderWriter::LoadStringFromXML(DataKey));
}

void AppOnlineVars::doCheckVars(bool force) {
  const bool fresh = engine::clock::nowSeconds() - answeredAt_ < FreshSeconds;
  // force overrides the freshness alone, not a running request or an unset game. After an answer
  // at second 1000, an unforced check is skipped up to 1899 and sent from 1900.
  if (gameId_ == 0 || requestRunning_ || (fresh && !force)) return;
  requestRunning_ = true;
  doSendCheckRequest();
}

std::string AppOnlineVars::doReadVar(const std::string& name) const {
  const auto found = vars_.find(name);
  return found == vars_.end() ? "" : found->second;
}

std::string AppOnlineVars::xorString(std::string data, const std::string& key) {
  if (key.empty()) return data;
  // The key repeats over the data: with a key of 3 bytes, byte 4 meets key byte 1. A second pass
  // with the same key restores the input.
  for (size_t i = 0; i < data.size(); ++i) data[i] ^= key[i % key.size()];
  return data;
}

void AppOnlineVars::doSendCheckRequest() {
  const WebVariables form{{"gameid", gameId_},
                          {"channel", channel_},
                          {"channelgroup", channelGroup_},
                          {"version", version_},
                          {"type", type_}};
  engine::http().sendImmediately({.url = settings::CONFIG_HOST() + "/remoteconfig",
                                  .method = engine::HttpRequest::Method::Post,
                                  .body = form.toURLEncodedString()},
                                 [this](const engine::HttpResponse& response) { onHttpResponse(response); });
}

void AppOnlineVars::onHttpResponse(const engine::HttpResponse& response) {
  // Cleared before the early returns below; left set on one of them, it would block every later
  // check.
  requestRunning_ = false;
  // Its empty handlers take the calls when no delegate was given, which spares a null check at
  // each report.
  AppOnlineVarsDelegate nobody;
  AppOnlineVarsDelegate& delegate = delegate_ ? *delegate_ : nobody;

  if (!response.succeeded()) return delegate.onCheckVarsError("响应状态异常");
  if (response.body.empty()) return delegate.onCheckVarsError("响应数据为空");
  const Value answer = engine::parseJson(response.body);
  if (answer.isNull()) return delegate.onCheckVarsError("响应数据解析错误");
  const int code = numberOf(answer["code"], Missing);
  if (code != Changed && code != Unchanged) return delegate.onCheckVarsFailed(code);

  // Set only for an accepted answer, changed or not. After an error or a refusal the next check
  // need not wait on its account.
  answeredAt_ = engine::clock::nowSeconds();
  if (code == Changed) {
    const std::string scrambled = engine::decodeBase64(textOf(answer["data"])).value_or("");
    // The order matters: the data is Base64 around the scrambled text, so it is decoded first and
    // unscrambled second.
    keep(numberOf(answer["version"], 0), xorString(scrambled, settings::CONFIG_KEY()));
  }
  delegate.onCheckVarsFinish(code == Changed, vars_);
}

// A version that was stored without its data would never be fetched again.
void AppOnlineVars::keep(int version, const std::string& json) {
  engine::store().writeTogether([&] {
    ReaderWriter::SaveIntegerToXML(VersionKey, version);
    ReaderWriter::SaveStringToXML(DataKey, json);
  });
  doReloadVars(version, json);
}

void AppOnlineVars::doReloadVars(int version, const std::string& json) {
  version_ = version;
  // emplace does not overwrite, so without clearing, old values would win over new ones. For the
  // same reason the first of two entries with one name counts.
  vars_.clear();
  const Value list = engine::parseJson(json);
  for (const Value& var : list.asList()) vars_.emplace(textOf(var["name"]), textOf(var["value"]));
}
