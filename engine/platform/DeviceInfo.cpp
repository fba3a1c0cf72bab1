/*
 * Fills a DeviceInfo from uname, /proc/cpuinfo, the thread library and sysconf. A source that
 * fails leaves its fields empty or zero instead of failing the query, and the graphics memory and
 * device type keep their defaults because nothing here reads them.
 */
#include "engine/platform/DeviceInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <charconv>
#include <fstream>
#include <thread>

namespace engine {

const char* ToString(DeviceType type) {
  switch (type) {
    case DeviceType::UNKNOWN: return "UNKNOWN";
    case DeviceType::HANDHELD: return "HANDHELD";
    case DeviceType::CONSOLE: return "CONSOLE";
    case DeviceType::DESKTOP: return "DESKTOP";
  }
  // Reached by a number cast to the enum that matches none of its values.
  return "UNKNOWN";
}

namespace {

// The value of the first "key : value" line of /proc/cpuinfo with that key.
std::string CpuInfoValue(const std::string& key) {
  std::ifstream in("/proc/cpuinfo");
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    // Keys are padded with tabs before the colon, so "cpu MHz\t\t: 3400.1" has to be trimmed to
    // match "cpu MHz".
    std::string k = line.substr(0, colon);
    while (!k.empty() && (k.back() == ' ' || k.back() == '\t')) k.pop_back();
    if (k != key) continue;
    std::string v = line.substr(colon + 1);
    while (!v.empty() && v.front() == ' ') v.erase(v.begin());
    return v;
  }
  return {};
}

}  // namespace

DeviceInfo DeviceInfo::Query() {
  DeviceInfo info;
  utsname u{};
  if (uname(&u) == 0) {
    info.operatingSystem = std::string(u.sysname) + " " + u.release;
    info.processorType = u.machine;
  }
  // Where cpuinfo has no such key, the machine name from uname stays.
  if (std::string model = CpuInfoValue("model name"); !model.empty()) info.processorType = model;
  if (std::string mhz = CpuInfoValue("cpu MHz"); !mhz.empty()) {
    double value = 0.0;
    std::from_chars(mhz.data(), mhz.data() + mhz.size(), value);
    // Adding 0.5 rounds to the nearest: 3399.998 becomes 3400. Text that does not parse leaves
    // value at 0.0, which ends as 0, the mark for unknown.
    info.processorFrequency = static_cast<int>(value + 0.5);
  }
  info.processorCount = static_cast<int>(std::thread::hardware_concurrency());
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  if (pages > 0 && pageSize > 0) {
    // Multiplied in 64 bits, as the byte count outgrows 32: 4194304 pages of 4096 bytes make 16384
    // MB.
    info.systemMemorySize = static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
  }
  return info;
}

}  // namespace engine
