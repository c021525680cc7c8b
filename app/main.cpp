// isletown: flags, then the loop.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    std::fprintf(stderr, "isletown: unknown flag '%s'\nusage: isletown\n", argv[i]);
    return 2;
  }
  std::puts("Isletown");
  return 0;
}
