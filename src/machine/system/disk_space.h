#pragma once

#include <cstdint>
#include <optional>

namespace ohmara {

// A drive's figures as a disk operating system gives them. The products (total clusters x
// sectors per cluster x bytes per sector) pass 32 bits on today's disks: compute in 64.
struct DiskFigures {
  std::uint64_t totalClusters = 0;
  std::uint64_t sectorsPerCluster = 0;
  std::uint64_t bytesPerSector = 0;
  std::uint64_t freeClusters = 0;

  std::uint64_t TotalBytes() const { return totalClusters * sectorsPerCluster * bytesPerSector; }
  std::uint64_t FreeBytes() const { return freeClusters * sectorsPerCluster * bytesPerSector; }
};

// Where the figures come from; tests put fakes in its place.
class DiskSpace {
 public:
  virtual ~DiskSpace() = default;
  virtual std::optional<DiskFigures> Figures(int drive) = 0;
};

// The file system that holds the current directory: its blocks as clusters of 512-byte
// sectors, and as free clusters the blocks a program without special rights may still use.
// Drive 0, the current one, is the only drive there is; nothing for others and when the
// system cannot tell.
class FileSystemSpace : public DiskSpace {
 public:
  std::optional<DiskFigures> Figures(int drive) override;
};

}  // namespace ohmara
