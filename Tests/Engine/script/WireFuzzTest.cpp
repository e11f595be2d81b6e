#include <gtest/gtest.h>
#include <lua.hpp>

#include <cfloat>
#include <cmath>
#include <random>
#include <string>

#include "Engine/script/ScriptEngine.h"

namespace engine::script {
namespace {

// Numbers of every kind that a script may hand over, most of them at or beyond the edges of a field's range.
double anyNumber(std::mt19937_64& random) {
  static const double Edges[] = {0,
                                 1,
                                 -1,
                                 0.5,
                                 -0.5,
                                 std::ldexp(1, 31),
                                 -std::ldexp(1, 31),
                                 std::ldexp(1, 32),
                                 std::ldexp(1, 63),
                                 -std::ldexp(1, 63),
                                 std::ldexp(1, 64),
                                 std::ldexp(1, 64) - 2048,
                                 -std::ldexp(1, 63) - 2048,
                                 INFINITY,
                                 -INFINITY,
                                 NAN,
                                 1e300,
                                 -1e300,
                                 2.0 * FLT_MAX,
                                 FLT_MAX};
  switch (random() % 4) {
    case 0: return Edges[random() % std::size(Edges)];
    case 1: return Edges[random() % std::size(Edges)] * (1 + std::ldexp(static_cast<double>(random() % 9) - 4, -52));
    case 2: return static_cast<double>(static_cast<int64_t>(random() % 2001) - 1000) / (1 + random() % 3);
    default: return std::ldexp(std::uniform_real_distribution(-1.0, 1.0)(random), static_cast<int>(random() % 80));
  }
}

bool fits(const std::string& kind, double value) {
  if (kind == "varint" || kind == "fixed64") return value >= -std::ldexp(1, 63) && value < std::ldexp(1, 64);
  if (kind == "sint") return value >= -std::ldexp(1, 63) && value < std::ldexp(1, 63);
  if (kind == "fixed32") return value >= -std::ldexp(1, 31) && value < std::ldexp(1, 32);
  if (kind == "float") return !std::isfinite(value) || std::fabs(value) <= FLT_MAX;
  return true;
}

// What decoding the varint that the number was written as gives back.
double asVarint(double value) {
  const double whole = std::trunc(value);
  return whole < 0 ? static_cast<double>(static_cast<uint64_t>(static_cast<int64_t>(whole)))
                   : static_cast<double>(static_cast<uint64_t>(whole));
}

struct WireFuzz : testing::Test {
  WireFuzz() {
    scripts.reset();
    EXPECT_EQ(scripts.executeString("pb = require('pb')"), 0);
    state = scripts.state();
  }
  ~WireFuzz() override { scripts.reset(); }

  // pb.<name> called protected with the value on top of the stack; true when it raised no error. Leaves its one
  // result or the error.
  bool callPb(const char* name) {
    lua_getglobal(state, "pb");
    lua_getfield(state, -1, name);
    lua_remove(state, -2);
    lua_insert(state, -2);
    return lua_pcall(state, 1, 1, 0) == 0;
  }

  ScriptEngine& scripts = ScriptEngine::shared();
  lua_State* state = nullptr;
};

// Fields of random kinds, numbers and field numbers: each is written when it fits and refused otherwise, never cast
// out of range (which the sanitizer reports), and a varint reads back as what was written.
TEST_F(WireFuzz, EncodesWhatFitsAndRefusesTheRest) {
  static const char* const Kinds[] = {"varint", "sint", "fixed32", "fixed64", "float", "double", "bool"};
  std::mt19937_64 random(58);
  for (int round = 0; round < 100000; ++round) {
    const std::string kind = Kinds[random() % std::size(Kinds)];
    const double value = anyNumber(random);
    const double field = random() % 8 ? static_cast<double>(1 + random() % 200) : anyNumber(random);
    lua_createtable(state, 1, 0);
    lua_createtable(state, 3, 0);
    lua_pushnumber(state, field);
    lua_rawseti(state, -2, 1);
    lua_pushstring(state, kind.c_str());
    lua_rawseti(state, -2, 2);
    lua_pushnumber(state, value);
    lua_rawseti(state, -2, 3);
    lua_rawseti(state, -2, 1);
    const bool expected = fits(kind, value) && field >= 1 && field < (1 << 29);
    const bool encoded = callPb("encode");
    ASSERT_EQ(encoded, expected) << kind << " " << value << " in field " << field;
    if (encoded && kind == "varint") {
      ASSERT_TRUE(callPb("fields"));
      lua_rawgeti(state, -1, static_cast<int>(field));
      EXPECT_EQ(lua_tonumber(state, -1), asVarint(value)) << value;
      lua_pop(state, 1);
    }
    lua_pop(state, 1);
  }
}

// Random bytes, and messages cut short: each decodes, or is told damaged; none reads past its end.
TEST_F(WireFuzz, DecodesAnyBytesOrSaysTheyAreDamaged) {
  std::mt19937_64 random(58);
  for (int round = 0; round < 20000; ++round) {
    std::string bytes(random() % 40, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random() % 3 ? random() : 0x80 | random());
    for (const char* reader : {"decode", "fields"}) {
      lua_pushlstring(state, bytes.data(), bytes.size());
      ASSERT_TRUE(callPb(reader));
      EXPECT_TRUE(lua_istable(state, -1) || lua_isnil(state, -1));
      lua_pop(state, 1);
    }
  }
}

}  // namespace
}  // namespace engine::script
