// string.find, match, gmatch and gsub, with Lua 5.1's patterns, counting their steps: a pattern that backtracks
// without end is stopped as a loop is.

#include <lua.hpp>

#include <cctype>
#include <cstring>

#include "Engine/script/Library.h"
#include "Engine/script/ScriptEngine.h"

namespace engine::script {

namespace {

constexpr char Escape = '%';
// A pattern without these is found as plain text.
constexpr const char* Specials = "^$*+?.([%-";
constexpr int MostCaptures = 32;
// Each repeated or optional item and each capture matches the rest of the pattern one level deeper on the C stack.
constexpr int MostLevels = 200;
constexpr ptrdiff_t Unfinished = -1;
constexpr ptrdiff_t Position = -2;
constexpr uint64_t StepsBetweenCounts = 4096;
// A step of the matcher takes about two instructions' time.
constexpr uint64_t InstructionsPerStep = 2;

// A plain char may be negative, which the <cctype> functions do not accept and which would upset
// the range comparisons of a set.
int byte(char c) { return static_cast<unsigned char>(c); }

// A capital letter negates its class: for '%D' the digit test runs first and the result is flipped
// at the end. A character that names no class returns from the default case before that flip, so
// '%.' matches just a '.'.
bool inClass(int c, int letter) {
  bool found = false;
  switch (std::tolower(letter)) {
    case 'a': found = std::isalpha(c); break;
    case 'c': found = std::iscntrl(c); break;
    case 'd': found = std::isdigit(c); break;
    case 'l': found = std::islower(c); break;
    case 'p': found = std::ispunct(c); break;
    case 's': found = std::isspace(c); break;
    case 'u': found = std::isupper(c); break;
    case 'w': found = std::isalnum(c); break;
    case 'x': found = std::isxdigit(c); break;
    case 'z': found = c == 0; break;
    default: return letter == c;
  }
  return std::isupper(letter) ? !found : found;
}

// `set` is at the '[', `last` at the closing ']'.
bool inSet(int c, const char* set, const char* last) {
  // The answer for a character found in the set. With "[^a-c]" it turns false: 'b' falls in the
  // range and gives false, while 'z' runs through to the end and gives true.
  bool wanted = true;
  if (set[1] == '^') {
    wanted = false;
    ++set;
  }
  while (++set < last) {
    if (*set == Escape) {
      ++set;
      if (inClass(c, byte(*set))) return wanted;
    } else if (set[1] == '-' && set + 2 < last) {
      // Moves to the upper end of the range, so set[-2] is the lower one. A '-' right before the
      // closing ']' fails the test above and is an ordinary character.
      set += 2;
      if (byte(set[-2]) <= c && c <= byte(*set)) return wanted;
    } else if (byte(*set) == c) {
      return wanted;
    }
  }
  return !wanted;
}

// One item of the pattern, from `item` to just before `end`.
bool single(int c, const char* item, const char* end) {
  switch (*item) {
    case '.': return true;
    case Escape: return inClass(c, byte(item[1]));
    case '[': return inSet(c, item, end - 1);
    default: return byte(*item) == c;
  }
}

ptrdiff_t relative(lua_Integer position, size_t length) {
  // Turns a position counted from the end into one from the start: -1 in a text of 5 becomes 5.
  // One before the start, such as -9, gives 0; one past the end is left for the caller to limit.
  if (position < 0) position += static_cast<ptrdiff_t>(length) + 1;
  return position >= 0 ? position : 0;
}

// A captured piece of the text. It points into the Lua string, so it is good only while that
// string stays on the stack or in an upvalue.
struct Capture {
  const char* start;
  ptrdiff_t length;
};

// A pattern matched against a text, as Lua's own matcher does, step by step. It owns nothing: a script error or a
// stop leaves it by a long jump. The pattern ends at its first zero byte.
struct Matcher {
  Matcher(lua_State* state, const char* text, size_t length) : state(state), text(text), end(text + length) {}

  // Needed before each starting position: a match that succeeded leaves its captures counted in
  // `levels`.
  void restart() {
    levels = 0;
    depth = 0;
  }
  // Counts the steps not yet counted.
  void finish() {
    ScriptEngine::count(state, steps * InstructionsPerStep);
    steps = 0;
  }

  // The recursion goes through here so that `depth` sees it. A capture costs two levels, one at
  // each parenthesis; plain characters cost none, as matchHere loops over them.
  const char* match(const char* at, const char* pattern) {
    if (++depth > MostLevels) luaL_error(state, "the pattern is too complex");
    const char* matched = matchHere(at, pattern);
    --depth;
    return matched;
  }

  int pushCaptures(const char* start, const char* stop) {
    // Without captures the whole match is the one result, except for find, which passes a null
    // `start` because it has pushed the positions already.
    const int count = levels == 0 && start ? 1 : levels;
    // Up to 32 captures may outgrow the 20 slots that Lua grants a C function.
    luaL_checkstack(state, count, "too many captures");
    for (int i = 0; i < count; ++i) pushCapture(i, start, stop);
    return count;
  }

  void pushCapture(int i, const char* start, const char* stop) {
    // With no captures, index 0 means the whole match, so "%1" works in a replacement for a
    // pattern without parentheses.
    if (i >= levels) {
      if (i != 0) luaL_error(state, "invalid capture index");
      lua_pushlstring(state, start, stop - start);
      return;
    }
    const Capture& capture = captures[i];
    // A pattern such as "(a" can match to its end with the capture still open; that is found out
    // here.
    if (capture.length == Unfinished) luaL_error(state, "unfinished capture");
    if (capture.length == Position)
      lua_pushinteger(state, capture.start - text + 1);
    else
      lua_pushlstring(state, capture.start, capture.length);
  }

  lua_State* state;
  const char* text;
  const char* end;

 private:
  void step(uint64_t count = 1) {
    steps += count;
    if (steps >= StepsBetweenCounts) finish();
  }

  // Gives the place just after one item: two characters on for "%a", four for "[%]]", where the
  // escaped ']' is skipped together with its '%'.
  const char* itemEnd(const char* item) {
    if (*item == Escape) {
      if (item[1] == '\0') luaL_error(state, "malformed pattern (ends with '%%')");
      return item + 2;
    }
    if (*item != '[') return item + 1;
    ++item;
    if (*item == '^') ++item;
    do {  // The first character of a set is never its end: "[]]" holds a ']'.
      if (*item == '\0') luaL_error(state, "malformed pattern (missing ']')");
      if (*item++ == Escape && *item != '\0') ++item;
    } while (*item != ']');
    return item + 1;
  }

  // Walks the pattern in a loop and calls out for items that may need another try. Null sends the
  // caller to its next choice; any other result is the place just after the match.
  const char* matchHere(const char* at, const char* pattern) {
    for (;;) {
      step();
      switch (*pattern) {
        case '(':
          return pattern[1] == ')' ? startCapture(at, pattern + 2, Position) : startCapture(at, pattern + 1, Unfinished);
        case ')': return endCapture(at, pattern + 1);
        case '\0': return at;
        case '$':
          if (pattern[1] == '\0') return at == end ? at : nullptr;
          break;
        case Escape:
          if (pattern[1] == 'b') {
            at = balanced(at, pattern + 2);
            if (!at) return nullptr;
            pattern += 4;
            continue;
          }
          if (pattern[1] == 'f') {
            pattern += 2;
            if (*pattern != '[') luaL_error(state, "missing '[' after '%%f' in pattern");
            const char* next = itemEnd(pattern);
            // The text's borders count as a zero byte: the start by this test, the end by the zero
            // that Lua keeps after a string.
            const int before = at == text ? '\0' : byte(at[-1]);
            if (inSet(before, pattern, next - 1) || !inSet(byte(*at), pattern, next - 1)) return nullptr;
            pattern = next;
            continue;
          }
          if (std::isdigit(byte(pattern[1]))) {
            at = sameAsCapture(at, pattern[1]);
            if (!at) return nullptr;
            pattern += 2;
            continue;
          }
          break;
        default: break;
      }
      const char* next = itemEnd(pattern);
      const bool matches = at < end && single(byte(*at), pattern, next);
      switch (*next) {
        case '?':
          if (matches) {
            if (const char* matched = match(at + 1, next + 1)) return matched;
          }
          pattern = next + 1;
          continue;
        case '*': return longest(at, pattern, next);
        case '+': return matches ? longest(at + 1, pattern, next) : nullptr;
        case '-': return shortest(at, pattern, next);
        default:
          if (!matches) return nullptr;
          ++at;
          pattern = next;
      }
    }
  }

  // Takes as many characters as it can, then gives them back one at a time. For "a*ab" on "aab" it
  // takes 2 and the rest "ab" fails at the 'b'; with 1 the rest matches. A '+' comes here with its
  // first character already taken, so a count of 0 is right for it too.
  const char* longest(const char* at, const char* item, const char* itemEnd) {
    ptrdiff_t count = 0;
    while (at + count < end && single(byte(at[count]), item, itemEnd)) {
      ++count;
      step();
    }
    for (; count >= 0; --count) {
      if (const char* matched = match(at + count, itemEnd + 1)) return matched;
    }
    return nullptr;
  }

  // Tries the rest first and takes one more character only when that fails, so "<.->" on "<a><b>"
  // stops at the first '>'.
  const char* shortest(const char* at, const char* item, const char* itemEnd) {
    for (;;) {
      if (const char* matched = match(at, itemEnd + 1)) return matched;
      if (at >= end || !single(byte(*at), item, itemEnd)) return nullptr;
      ++at;
    }
  }

  const char* balanced(const char* at, const char* pair) {
    if (pair[0] == '\0' || pair[1] == '\0') luaL_error(state, "unbalanced pattern");
    if (*at != pair[0]) return nullptr;
    int open = 1;
    while (++at < end) {
      step();
      // The closing character is tested first, so a pair of two equal quotes closes at the second
      // quote. On "(a(b)c)" with "%b()" `open` goes 1, 2, 1, 0.
      if (*at == pair[1]) {
        if (--open == 0) return at + 1;
      } else if (*at == pair[0]) {
        ++open;
      }
    }
    return nullptr;
  }

  const char* startCapture(const char* at, const char* pattern, ptrdiff_t kind) {
    if (levels >= MostCaptures) luaL_error(state, "too many captures");
    // Entered before the rest is matched, since that rest holds the ')' or may refer to the
    // capture, and taken back if the rest fails.
    captures[levels++] = {at, kind};
    const char* matched = match(at, pattern);
    if (!matched) --levels;
    return matched;
  }

  const char* endCapture(const char* at, const char* pattern) {
    // Looks from the newest capture down for one still open: in "((a)b)" the first ')' closes the
    // second capture and the last ')' the first. If the rest fails, the capture is opened again
    // for another try.
    int open = levels - 1;
    while (open >= 0 && captures[open].length != Unfinished) --open;
    if (open < 0) luaL_error(state, "invalid pattern capture");
    captures[open].length = at - captures[open].start;
    const char* matched = match(at, pattern);
    if (!matched) captures[open].length = Unfinished;
    return matched;
  }

  const char* sameAsCapture(const char* at, char digit) {
    const int i = digit - '1';
    if (i < 0 || i >= levels || captures[i].length == Unfinished) luaL_error(state, "invalid capture index");
    const auto length = static_cast<size_t>(captures[i].length);  // A position's is beyond any text.
    if (static_cast<size_t>(end - at) < length || std::memcmp(captures[i].start, at, length) != 0) return nullptr;
    step(length / BytesPerStep);
    return at + length;
  }

  int levels = 0;
  int depth = 0;
  uint64_t steps = 0;
  Capture captures[MostCaptures];
};

int search(lua_State* state, bool find) {
  size_t length = 0;
  size_t patternLength = 0;
  const char* text = luaL_checklstring(state, 1, &length);
  const char* pattern = luaL_checklstring(state, 2, &patternLength);
  // A zero-based offset kept within 0 to `length`: in a text of 5, start 10 gives 5 and -1 gives
  // 4.
  const auto from = static_cast<size_t>(
      std::min<ptrdiff_t>(std::max<ptrdiff_t>(relative(luaL_optinteger(state, 3, 1), length) - 1, 0), length));
  if (find && (lua_toboolean(state, 4) || !std::strpbrk(pattern, Specials))) {
    // memmem finds in time linear in both texts.
    ScriptEngine::count(state, (length - from + patternLength) / BytesPerScanStep + 1);
    const void* found = patternLength == 0 ? text + from : memmem(text + from, length - from, pattern, patternLength);
    if (!found) {
      lua_pushnil(state);
      return 1;
    }
    const ptrdiff_t at = static_cast<const char*>(found) - text;
    lua_pushinteger(state, at + 1);
    lua_pushinteger(state, at + static_cast<ptrdiff_t>(patternLength));
    return 2;
  }
  Matcher matcher(state, text, length);
  const bool anchored = *pattern == '^';
  if (anchored) ++pattern;
  const char* at = text + from;
  // Tries each start up to and including the text's end, where an empty match is still possible:
  // offsets 0, 1 and 2 for "ab". An anchored pattern gets one try.
  do {
    matcher.restart();
    if (const char* matched = matcher.match(at, pattern)) {
      matcher.finish();
      if (!find) return matcher.pushCaptures(at, matched);
      lua_pushinteger(state, at - text + 1);
      // No + 1 here, since `matched` lies one past the last character: "l+" in "hello" runs from
      // offset 2 to 4 and returns 3 and 4.
      lua_pushinteger(state, matched - text);
      return matcher.pushCaptures(nullptr, nullptr) + 2;
    }
  } while (at++ < matcher.end && !anchored);
  matcher.finish();
  lua_pushnil(state);
  return 1;
}

int find(lua_State* state) { return search(state, true); }
int match(lua_State* state) { return search(state, false); }

// The text, the pattern and where the next match begins are its upvalues.
int nextMatch(lua_State* state) {
  size_t length = 0;
  const char* text = lua_tolstring(state, lua_upvalueindex(1), &length);
  const char* pattern = lua_tostring(state, lua_upvalueindex(2));
  Matcher matcher(state, text, length);
  // A leading '^' is not skipped here, so it stands for itself. After an empty match at the text's
  // end the offset is length + 1, and the next call runs no round and returns nothing, which ends
  // the script's loop.
  for (const char* at = text + lua_tointeger(state, lua_upvalueindex(3)); at <= matcher.end; ++at) {
    matcher.restart();
    if (const char* matched = matcher.match(at, pattern)) {
      lua_pushinteger(state, matched - text + (matched == at ? 1 : 0));  // An empty match moves on by one.
      lua_replace(state, lua_upvalueindex(3));
      matcher.finish();
      return matcher.pushCaptures(at, matched);
    }
  }
  matcher.finish();
  return 0;
}

int gmatch(lua_State* state) {
  // These also turn numbers into strings in place, so nextMatch finds strings in its upvalues.
  luaL_checkstring(state, 1);
  luaL_checkstring(state, 2);
  lua_settop(state, 2);
  lua_pushinteger(state, 0);
  lua_pushcclosure(state, nextMatch, 3);
  return 1;
}

// A replacement text: "%0" is the whole match, "%1" to "%9" the captures, "%" before anything else that thing.
void addText(Matcher& matcher, luaL_Buffer& out, const char* start, const char* stop) {
  size_t length = 0;
  const char* replacement = lua_tolstring(matcher.state, 3, &length);
  for (size_t i = 0; i < length; ++i) {
    if (replacement[i] != Escape) {
      luaL_addchar(&out, replacement[i]);
      continue;
    }
    ++i;  // A '%' at the very end adds the text's closing zero, as Lua's own does.
    if (!std::isdigit(byte(replacement[i]))) {
      luaL_addchar(&out, replacement[i]);
    } else if (replacement[i] == '0') {
      luaL_addlstring(&out, start, stop - start);
    } else {
      matcher.pushCapture(replacement[i] - '1', start, stop);
      luaL_addvalue(&out);
    }
  }
}

void addReplacement(Matcher& matcher, luaL_Buffer& out, const char* start, const char* stop) {
  lua_State* state = matcher.state;
  // The function and table ways must leave just one value on top for luaL_addvalue, as the buffer
  // may keep pieces of its own on the stack below.
  switch (lua_type(state, 3)) {
    case LUA_TNUMBER:
    case LUA_TSTRING: addText(matcher, out, start, stop); return;
    case LUA_TFUNCTION: {
      lua_pushvalue(state, 3);
      const int count = matcher.pushCaptures(start, stop);
      lua_call(state, count, 1);
      break;
    }
    default:
      matcher.pushCapture(0, start, stop);
      lua_gettable(state, 3);
  }
  if (!lua_toboolean(state, -1)) {
    lua_pop(state, 1);
    lua_pushlstring(state, start, stop - start);
  } else if (!lua_isstring(state, -1)) {
    luaL_error(state, "invalid replacement value (a %s)", luaL_typename(state, -1));
  }
  luaL_addvalue(&out);
}

int gsub(lua_State* state) {
  size_t length = 0;
  const char* text = luaL_checklstring(state, 1, &length);
  const char* pattern = luaL_checkstring(state, 2);
  const int kind = lua_type(state, 3);
  // One more than the length is enough: at most one match begins at each place, the end included.
  const int most = luaL_optint(state, 4, static_cast<int>(length + 1));
  const bool anchored = *pattern == '^';
  if (anchored) ++pattern;
  luaL_argcheck(state, kind == LUA_TNUMBER || kind == LUA_TSTRING || kind == LUA_TFUNCTION || kind == LUA_TTABLE, 3,
                "string/function/table expected");
  luaL_Buffer out;
  luaL_buffinit(state, &out);
  Matcher matcher(state, text, length);
  const char* at = text;
  int replaced = 0;
  // After an empty match one character is copied, which keeps the loop moving: "x*" replaced by
  // "-" in "abc" gives "-a-b-c-" and 4.
  while (replaced < most) {
    matcher.restart();
    const char* matched = matcher.match(at, pattern);
    if (matched) {
      ++replaced;
      addReplacement(matcher, out, at, matched);
    }
    if (matched && matched > at)
      at = matched;
    else if (at < matcher.end)
      luaL_addchar(&out, *at++);
    else
      break;
    if (anchored) break;
  }
  luaL_addlstring(&out, at, matcher.end - at);
  matcher.finish();
  luaL_pushresult(&out);
  lua_pushinteger(state, replaced);
  return 2;
}

}  // namespace

void openPatterns(lua_State* state) {
  // The string library must be open by now, as its table is changed in place.
  lua_getglobal(state, LUA_STRLIBNAME);
  for (const luaL_Reg& function : {luaL_Reg{"find", find}, luaL_Reg{"match", match}, luaL_Reg{"gmatch", gmatch},
                                   luaL_Reg{"gsub", gsub}}) {
    lua_pushcfunction(state, function.func);
    lua_setfield(state, -2, function.name);
  }
  lua_pop(state, 1);
}

}  // namespace engine::script
