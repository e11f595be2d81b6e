#pragma once

#include <cstdint>

struct lua_State;

namespace engine::script {

// Lua's library functions whose work grows with their arguments, in place of Lua's own, which count none of it: each
// counts its steps against the allowance of the running call (ScriptEngine::count), so that no single call of a script
// holds the program longer than a loop would.
//   string: find, match, gmatch, gsub (by a matcher of our own, which also limits its depth), rep
//   table: concat, insert, remove, sort, maxn, foreach, foreachi
//   os.date, tonumber, collectgarbage
// The work of copying is counted by the state's allocator.
void openCountedLibrary(lua_State* state);
// The pattern functions of the string table.
void openPatterns(lua_State* state);

// A matching step, or the copying or comparing of so many bytes, counts as one instruction.
constexpr uint64_t BytesPerStep = 16;
// A search or a parse by the C library reads a few nanoseconds a byte.
constexpr uint64_t BytesPerScanStep = 2;

}  // namespace engine::script
