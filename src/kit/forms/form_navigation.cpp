#include "kit/forms/form_navigation.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <tuple>

namespace ohmara {
namespace {

auto ReadingKey(const std::vector<FormField>& fields, int i) {
  const FieldRecord& r = fields[static_cast<std::size_t>(i)].record;
  return std::make_tuple(r.row, r.column, i);
}

std::vector<int> ReadingOrder(const std::vector<FormField>& fields) {
  std::vector<int> order;
  for (int i = 0; i < static_cast<int>(fields.size()); ++i) {
    if (fields[static_cast<std::size_t>(i)].Reachable()) order.push_back(i);
  }
  std::sort(order.begin(), order.end(),
            [&](int a, int b) { return ReadingKey(fields, a) < ReadingKey(fields, b); });
  return order;
}

// Where from stands in the order, or where it would stand.
std::ptrdiff_t PlaceOf(const std::vector<FormField>& fields, const std::vector<int>& order,
                       int from) {
  if (from < 0) return -1;
  const auto it = std::lower_bound(order.begin(), order.end(), from, [&](int a, int b) {
    return ReadingKey(fields, a) < ReadingKey(fields, b);
  });
  return it - order.begin();
}

}  // namespace

int NextField(const std::vector<FormField>& fields, int from, int step) {
  const std::vector<int> order = ReadingOrder(fields);
  if (order.empty()) return -1;
  const auto n = static_cast<std::ptrdiff_t>(order.size());
  std::ptrdiff_t place = PlaceOf(fields, order, from);
  if (place < 0) return step > 0 ? order.front() : order.back();
  const bool there = place < n && order[static_cast<std::size_t>(place)] == from;
  if (step > 0) {
    place = there ? place + 1 : place;
  } else {
    place = place - 1;
  }
  place = ((place % n) + n) % n;
  return order[static_cast<std::size_t>(place)];
}

int FieldInNextRow(const std::vector<FormField>& fields, int from, int direction) {
  if (from < 0) return NextField(fields, -1, direction);
  const FieldRecord& at = fields[static_cast<std::size_t>(from)].record;
  int best = -1;
  for (int i : ReadingOrder(fields)) {
    const FieldRecord& r = fields[static_cast<std::size_t>(i)].record;
    if ((r.row - at.row) * direction <= 0) continue;
    if (best < 0) {
      best = i;
      continue;
    }
    const FieldRecord& b = fields[static_cast<std::size_t>(best)].record;
    const int rowGap = std::abs(r.row - at.row), bestRowGap = std::abs(b.row - at.row);
    const int columnGap = std::abs(r.column - at.column);
    const int bestColumnGap = std::abs(b.column - at.column);
    if (rowGap < bestRowGap || (rowGap == bestRowGap && columnGap < bestColumnGap)) best = i;
  }
  return best;
}

int HotLetterField(const std::vector<FormField>& fields, int from, int letter) {
  if (letter <= 0 || letter > 255) return -1;
  const int wanted = std::tolower(letter);
  const std::vector<int> order = ReadingOrder(fields);
  int i = from;
  for (std::size_t tried = 0; tried < order.size(); ++tried) {
    i = NextField(fields, i, 1);
    const unsigned char hot = fields[static_cast<std::size_t>(i)].record.hotLetter;
    if (hot != 0 && std::tolower(hot) == wanted) return i;
  }
  return -1;
}

int FieldAt(const std::vector<FormField>& fields, int row, int column) {
  // Later fields are drawn over earlier ones, so they answer first.
  for (int i = static_cast<int>(fields.size()) - 1; i >= 0; --i) {
    const FormField& f = fields[static_cast<std::size_t>(i)];
    if (f.Clickable() && FieldArea(f.record).Contains(row, column)) return i;
  }
  return -1;
}

}  // namespace ohmara
