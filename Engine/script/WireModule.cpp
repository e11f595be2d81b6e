/*
 * Turns Lua tables into protobuf wire bytes and back, as the functions of the module "pb".
 * Encoding walks a list of fields and appends each one's key and value to a single string, which
 * becomes the result. Decoding runs a Reader over the Lua string and builds either a list of
 * records or a table by field number. No schema is involved: the script names each kind when it
 * encodes, and has to know what the decoded values mean.
 */
#include <lua.hpp>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "Engine/script/DataModules.h"
#include "Engine/script/Objects.h"
#include "Engine/script/Protected.h"

namespace engine::script {

namespace {

enum Wire { Varint = 0, Fixed64 = 1, Delimited = 2, Fixed32 = 5 };

// Writes seven bits at a time, the lowest first, with the top bit set on every byte but the last:
// 300 becomes AC 02.
void putVarint(std::string& out, uint64_t value) {
  while (value >= 0x80) {
    out += static_cast<char>((value & 0x7f) | 0x80);
    value >>= 7;
  }
  out += static_cast<char>(value);
}

template <class T>
void putFixed(std::string& out, T value) {
  char bytes[sizeof(T)];
  std::memcpy(bytes, &value, sizeof(T));  // The wire is little-endian, as this machine is.
  out.append(bytes, sizeof(T));
}

// The integers that a field of so many bits takes: down to the least signed one, up to the greatest unsigned one.
// A fraction is cut off, as a cast would; a number outside, or not finite, is refused rather than cast.
uint64_t integerAt(lua_State* state, int index, int bits) {
  const lua_Number number = luaL_checknumber(state, index);
  // For 32 bits the range runs from -2147483648 up to, but not including, 4294967296. Both bounds
  // are powers of two, which a double holds exactly.
  const lua_Number least = -std::ldexp(1.0, bits - 1);
  const lua_Number beyond = std::ldexp(1.0, bits);
  // Written as a negated "inside" test so that NaN, for which every comparison is false, is
  // refused too.
  if (!(number >= least && number < beyond)) luaL_error(state, "%f is out of range for a %d-bit field", number, bits);
  // Casting a negative double straight to an unsigned type is undefined, so it passes through
  // int64_t: -1 becomes all one bits, and a 32-bit field keeps the lower half, FFFFFFFF.
  return number < 0 ? static_cast<uint64_t>(static_cast<int64_t>(number)) : static_cast<uint64_t>(number);
}

int64_t signedAt(lua_State* state, int index) {
  const lua_Number number = luaL_checknumber(state, index);
  const lua_Number beyond = std::ldexp(1.0, 63);
  if (!(number >= -beyond && number < beyond)) luaL_error(state, "%f is out of range for a sint field", number);
  return static_cast<int64_t>(number);
}

float floatAt(lua_State* state, int index) {
  const lua_Number number = luaL_checknumber(state, index);
  // Infinity and NaN have float forms and pass; a finite number too large for a float would make
  // the cast undefined.
  if (std::isfinite(number) && std::fabs(number) > std::numeric_limits<float>::max())
    luaL_error(state, "%f is out of range for a float field", number);
  return static_cast<float>(number);
}

// Reads one {number, kind, value} entry. The entry's index must be absolute, since three pushes
// follow. Nothing in here needs a destructor, so a Lua error may leave from any line.
void encodeOne(lua_State* state, std::string& out, int entry) {
  lua_rawgeti(state, entry, 1);
  lua_rawgeti(state, entry, 2);
  lua_rawgeti(state, entry, 3);
  const lua_Number number = luaL_checknumber(state, -3);
  // Below 2^29, so that the number shifted by three bits still fits a 32-bit key.
  if (!(number >= 1 && number < 1 << 29)) luaL_error(state, "field number %f out of range", number);
  const auto field = static_cast<uint64_t>(number);
  const std::string_view kind = luaL_checkstring(state, -2);
  // The low three bits hold the wire type and the rest the field number: a string in field 2 gets
  // 2 << 3 | 2 = 18.
  auto key = [&](Wire wire) { putVarint(out, field << 3 | wire); };
  if (kind == "varint") {
    key(Varint);
    putVarint(out, integerAt(state, -1, 64));
  } else if (kind == "sint") {
    key(Varint);
    const int64_t value = signedAt(state, -1);
    // Zigzag keeps small negatives short: 0, -1, 1, -2 become 0, 1, 2, 3. The right shift gives
    // all ones for a negative value, which flips the doubled bits.
    putVarint(out, (static_cast<uint64_t>(value) << 1) ^ static_cast<uint64_t>(value >> 63));
  } else if (kind == "bool") {
    key(Varint);
    putVarint(out, lua_toboolean(state, -1) ? 1 : 0);
  } else if (kind == "string" || kind == "bytes") {
    size_t length = 0;
    // A number is accepted too and written as its decimal text; the conversion changes only the
    // copy on the stack, not the script's table.
    const char* bytes = luaL_checklstring(state, -1, &length);
    key(Delimited);
    putVarint(out, length);
    out.append(bytes, length);
  } else if (kind == "fixed32") {
    key(Fixed32);
    putFixed(out, static_cast<uint32_t>(integerAt(state, -1, 32)));
  } else if (kind == "fixed64") {
    key(Fixed64);
    putFixed(out, integerAt(state, -1, 64));
  } else if (kind == "float") {
    key(Fixed32);
    putFixed(out, floatAt(state, -1));
  } else if (kind == "double") {
    key(Fixed64);
    putFixed(out, static_cast<double>(luaL_checknumber(state, -1)));
  } else {
    luaL_error(state, "unknown kind '%s'", kind.data());
  }
  lua_pop(state, 3);
}

// Called protected, with the text to write into and the list of fields; gives the bytes.
int encodeFields(lua_State* state) {
  std::string& out = *static_cast<std::string*>(lua_touserdata(state, 1));
  const int count = static_cast<int>(lua_objlen(state, 2));
  for (int i = 1; i <= count; ++i) {
    lua_rawgeti(state, 2, i);
    luaL_checktype(state, -1, LUA_TTABLE);
    encodeOne(state, out, lua_gettop(state));
    lua_pop(state, 1);
  }
  lua_pushlstring(state, out.data(), out.size());
  return 1;
}

// pb.encode(list): {{1, "varint", 300}} gives the three bytes 08 AC 02.
int encode(lua_State* state) {
  luaL_checktype(state, 1, LUA_TTABLE);
  return callWithOwner<std::string>(state, encodeFields);
}

class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  bool done() const { return at_ == bytes_.size(); }
  bool varint(uint64_t& value) {
    value = 0;
    // Ten bytes at most, with shifts 0 to 63. A value whose tenth byte still asks for more is
    // refused, as is one cut off by the end of the text.
    for (int shift = 0; shift < 64 && at_ < bytes_.size(); shift += 7) {
      const auto byte = static_cast<uint8_t>(bytes_[at_++]);
      value |= static_cast<uint64_t>(byte & 0x7f) << shift;
      if (!(byte & 0x80)) return true;
    }
    return false;
  }
  bool take(size_t count, std::string_view& out) {
    // Compares with what is left instead of adding to at_, because a length read from the message
    // may be huge and the sum could wrap.
    if (bytes_.size() - at_ < count) return false;
    out = bytes_.substr(at_, count);
    at_ += count;
    return true;
  }

 private:
  std::string_view bytes_;
  size_t at_ = 0;
};

// Pushes the value of one field, or gives false when the bytes end early or the wire type is unknown.
bool readValue(lua_State* state, Reader& reader, int wire) {
  uint64_t number = 0;
  std::string_view bytes;
  switch (wire) {
    case Varint:
      if (!reader.varint(number)) return false;
      // A double is exact only up to 2^53, and larger values are rounded. The wire does not tell
      // sint from varint, so a sint of -1 arrives as 1.
      lua_pushnumber(state, static_cast<lua_Number>(number));
      return true;
    // Fixed values stay raw bytes, since the wire does not say whether they are integers or
    // floating point; number turns them into one.
    case Fixed64:
      if (!reader.take(8, bytes)) return false;
      lua_pushlstring(state, bytes.data(), bytes.size());
      return true;
    case Delimited:
      if (!reader.varint(number) || !reader.take(number, bytes)) return false;
      lua_pushlstring(state, bytes.data(), bytes.size());
      return true;
    case Fixed32:
      if (!reader.take(4, bytes)) return false;
      lua_pushlstring(state, bytes.data(), bytes.size());
      return true;
    default: return false;
  }
}

// With byField the result maps field number to value, and the last of a repeated field wins;
// otherwise it lists every field in wire order. Empty input gives an empty table, and damage
// anywhere gives nil and a message instead of a partial result.
int decodeInto(lua_State* state, bool byField) {
  size_t length = 0;
  const char* bytes = luaL_checklstring(state, 1, &length);
  Reader reader({bytes, length});
  lua_newtable(state);
  for (int count = 1; !reader.done(); ++count) {
    uint64_t key = 0;
    if (!reader.varint(key) || key >> 3 == 0 || key >> 3 >= 1u << 29 ||
        !readValue(state, reader, static_cast<int>(key & 7))) {
      lua_pushnil(state);
      lua_pushstring(state, "damaged message");
      return 2;
    }
    if (byField) {
      lua_rawseti(state, -2, static_cast<int>(key >> 3));
      continue;
    }
    lua_createtable(state, 0, 3);
    // The value was pushed before its record, so the two are swapped for lua_setfield, which takes
    // the value from the top.
    lua_insert(state, -2);
    lua_setfield(state, -2, "value");
    lua_pushnumber(state, static_cast<lua_Number>(key >> 3));
    lua_setfield(state, -2, "field");
    lua_pushinteger(state, static_cast<lua_Integer>(key & 7));
    lua_setfield(state, -2, "wire");
    lua_rawseti(state, -2, count);
  }
  return 1;
}

int decode(lua_State* state) { return decodeInto(state, false); }

// Copies instead of casting the pointer, since the bytes may be unaligned. The caller must have
// checked the length.
template <class T>
T fixedOf(std::string_view bytes) {
  T value{};
  std::memcpy(&value, bytes.data(), sizeof(T));
  return value;
}

// pb.number(bytes, kind): the number in the raw bytes of a fixed field, read as fixed32, fixed64, float or double.
int number(lua_State* state) {
  size_t length = 0;
  const char* bytes = luaL_checklstring(state, 1, &length);
  const std::string_view kind = luaL_checkstring(state, 2);
  const bool wide = kind == "fixed64" || kind == "double";
  if (length != (wide ? 8u : 4u)) return luaL_argerror(state, 1, "not the bytes of such a field");
  const std::string_view raw(bytes, length);
  lua_Number value = 0;
  if (kind == "fixed32")
    value = fixedOf<uint32_t>(raw);
  else if (kind == "fixed64")
    value = static_cast<lua_Number>(fixedOf<uint64_t>(raw));
  else if (kind == "float")
    value = fixedOf<float>(raw);
  else if (kind == "double")
    value = fixedOf<double>(raw);
  else
    return luaL_argerror(state, 2, "fixed32, fixed64, float or double");
  lua_pushnumber(state, value);
  return 1;
}
int fields(lua_State* state) { return decodeInto(state, true); }

const luaL_Reg Functions[] = {
    {"encode", encode}, {"decode", decode}, {"fields", fields}, {"number", number}, {nullptr, nullptr}};

int openModule(lua_State* state) {
  lua_newtable(state);
  // Without a library name, luaL_register fills the table on top of the stack and stops at the
  // null pair.
  luaL_register(state, nullptr, Functions);
  return 1;
}

}  // namespace

void openWireModule(lua_State* state) { preload(state, "pb", openModule); }

}  // namespace engine::script
