#include <cstdio>

int main() {
  std::puts("Ohmara 1.0: the worksheet screens are still being built.");
  std::puts("Reports can already be produced with ohmara-report (see ohmara-report --help).");
  return 0;
}
