#include "machine/system/disk_space.h"

#include <sys/statvfs.h>

namespace ohmara {
namespace {

constexpr std::uint64_t kSectorBytes = 512;

}  // namespace

std::optional<DiskFigures> FileSystemSpace::Figures(int drive) {
  if (drive != 0) return std::nullopt;
  struct statvfs info {};
  if (::statvfs(".", &info) != 0) return std::nullopt;
  const std::uint64_t blockBytes = info.f_frsize != 0 ? info.f_frsize : info.f_bsize;
  DiskFigures figures;
  figures.totalClusters = info.f_blocks;
  figures.freeClusters = info.f_bavail;
  if (blockBytes % kSectorBytes == 0) {
    figures.bytesPerSector = kSectorBytes;
    figures.sectorsPerCluster = blockBytes / kSectorBytes;
  } else {
    figures.bytesPerSector = blockBytes;
    figures.sectorsPerCluster = 1;
  }
  return figures;
}

}  // namespace ohmara
