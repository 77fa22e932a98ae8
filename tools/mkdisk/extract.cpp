#include "extract.h"

#include "source_error.h"

namespace mkdisk {

int ExtractDisk(const std::string& image, const std::string& /*out*/) {
  PrintError({image, "extracting is not written yet"});
  return 1;
}

}  // namespace mkdisk
