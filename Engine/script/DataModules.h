#pragma once

struct lua_State;

namespace engine::script {

// "pb": protobuf's wire format by field number.
//   pb.encode{{1, "varint", 5}, {2, "string", "text"}}   kinds: varint, sint, bool, string, bytes, fixed32, fixed64,
//                                                         float, double
//   pb.decode(bytes) -> {{field = 1, wire = 0, value = 5}, ...}, or nil and the reason
//   pb.fields(bytes) -> {[1] = 5, [2] = "text"}, the last value of a field winning
//   Fixed fields decode as their raw bytes: pb.number(bytes, "double") reads them (fixed32, fixed64, float, double).
void openWireModule(lua_State* state);
// "json": json.encode(value), json.decode(text) -> value, or nil and the reason. A table with the keys 1..n is a list.
void openJsonModule(lua_State* state);

}  // namespace engine::script
