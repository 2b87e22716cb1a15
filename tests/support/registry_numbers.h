#pragma once
// The registry numbers of a list's typed rows, in their order: what most list
// tests compare with the persons they expect.
#include <QtGlobal>
#include <vector>

namespace testing_support {

template <class Row>
std::vector<qint64> registry_numbers(const std::vector<Row>& rows) {
  std::vector<qint64> out;
  out.reserve(rows.size());
  for (const Row& r : rows) out.push_back(r.SIC_NUM);
  return out;
}

}  // namespace testing_support
