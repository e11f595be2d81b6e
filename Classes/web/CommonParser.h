#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/core/Value.h"
#include "records/Family.h"
#include "records/Member.h"
#include "records/Prop.h"
#include "records/Room.h"
#include "records/User.h"
#include "web/JsonView.h"

// The readers of the records that replies of several families carry. What is not an object gives an empty record.
namespace CommonParser {

QVUSERINFO parseUserInfo(JsonView json);
QVGAMEINFO parseGameInfo(JsonView json);
QVMEMBERINFO parseMemberInfo(JsonView json);
QVREALNAME parseRealname(JsonView json);
QVPERSONALNAMEPLATE parseNameplate(JsonView json);
PKCONNINFO parseConnInfo(JsonView json);
PKROOM parseRoomInfo(JsonView json);
std::map<std::string, int64_t> parseHideDetail(JsonView json);

FamilyStanding parseFamilyMemberInfo(JsonView json);
// What every description of a family has: its names, its badge, its members and its invitations.
QVFAMILYINFO parseFamilySummary(JsonView json);

// A parser for a prop and its count, whose keys differ from reply to reply.
struct PropNumKeys {
  std::string_view propid;
  std::string_view num;

  QVPROPNUM operator()(JsonView json) const;
};

// From "propid", "propchg" and "propnum".
QVPROPITEMNUM parsePropChange(JsonView json);
QVPROPCOSTINFO parseWidePropChange(JsonView json);
// The same for the objects of an array; other elements are skipped.
std::vector<QVPROPITEMNUM> parsePropChangeObjects(JsonView json);

// The string members of the JSON object that a string holds; the first of two members of one name wins.
engine::ValueMap parseExtra(JsonView json);
engine::ValueMap parseExtraText(const std::string& text);

// The number that a text begins with, or 0: the server also sends numbers as names and as strings.
int leadingNumber(const std::string& text);

}  // namespace CommonParser
