// saveChart as the demo's "Save Chart" runs it: the chart drawn on a fresh picture and written
// as a PNG file under one name, again and again, as the demo does on one day. The documents
// folder is a temporary one in memory, so the figure is the chart's and not the disk's; the
// second benchmark writes to a disk folder, where some file systems write a file out at once
// when it replaces another.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <system_error>

#include "DemoWindow.h"
#include "Targets.h"
#include "platform/FolderItem.h"

namespace bench {
namespace {

void SaveChart(benchmark::State& state, bool inMemory) {
  namespace fs = std::filesystem;
  fs::path base = inMemory && fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
  fs::path folder = base / ("zentaplot-bench-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  auto old = zp::SpecialFolder::SetDocumentsResolver([&] { return std::make_shared<zp::FolderItem>(folder.string()); });

  DemoWindow demo;
  demo.Window().ExampleBar2();
  for (auto _ : state) {
    if (!demo.Chart().saveChart("Zentaplot_bench.png")) {
      state.SkipWithError("saveChart wrote no file");
      break;
    }
  }
  std::error_code error;
  const auto bytes = fs::file_size(folder / "Zentaplot_bench.png", error);
  if (!error) state.counters["bytes"] = static_cast<double>(bytes);

  zp::SpecialFolder::SetDocumentsResolver(std::move(old));
  fs::remove_all(folder);
}

const bool registered = [] {
  Repeated(benchmark::RegisterBenchmark(kSavePng.c_str(), SaveChart, true))->Unit(benchmark::kMicrosecond);
  Repeated(benchmark::RegisterBenchmark(kSavePngOnDisk.c_str(), SaveChart, false))->Unit(benchmark::kMicrosecond);
  return true;
}();

}  // namespace
}  // namespace bench
