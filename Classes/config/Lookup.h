#pragma once

#include <algorithm>
#include <iterator>

// The two ways in which the built-in tables answer a key that lies outside them.
namespace config {

// The row at an index, or the nearest one.
template <class Table>
const auto& clampedRow(const Table& table, long index) {
  return table[std::clamp<long>(index, 0, std::ssize(table) - 1)];
}

// The row at an index, or a neutral value.
template <class Table, class Row>
Row rowOr(const Table& table, long index, Row neutral) {
  return index >= 0 && index < std::ssize(table) ? Row(table[index]) : neutral;
}

}  // namespace config
