// First version: writes an empty data disk.
#include <cstdio>
#include <cstring>
#include <vector>

#include "disk/layout.h"

int main(int argc, char** argv) {
  const char* out = nullptr;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--out") == 0) out = argv[i + 1];
  }
  if (!out) return 2;
  std::vector<unsigned char> image(bj::disk::kImageBytes, 0);
  FILE* f = std::fopen(out, "wb");
  if (!f) return 1;
  std::fwrite(image.data(), 1, image.size(), f);
  std::fclose(f);
  return 0;
}
