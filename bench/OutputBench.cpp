// saveChart as the demo's "Save Chart" runs it: the chart drawn on a fresh picture and written as a
// PNG file under one name, again and again, as the demo does on one day. In the same rounds a Qt
// program does the same: the chart drawn on a fresh plain-QPainter picture, written by Qt's PNG
// writer as QImage::save writes it. The documents folder is a temporary one in memory, so the
// figure is the chart's and not the disk's; the second benchmark writes to a disk folder, where
// some file systems write a file out at once when it replaces another.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QImage>
#include <QString>
#include <filesystem>
#include <memory>
#include <system_error>

#include "DemoWindow.h"
#include "Measure.h"
#include "Surfaces.h"
#include "Targets.h"
#include "platform/FolderItem.h"

namespace bench {
namespace {

void SaveChart(benchmark::State& state, std::string name, bool inMemory) {
  namespace fs = std::filesystem;
  fs::path base = inMemory && fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
  fs::path folder = base / ("zentaplot-bench-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  auto old = zp::SpecialFolder::SetDocumentsResolver([&] { return std::make_shared<zp::FolderItem>(folder.string()); });

  DemoWindow demo;
  demo.Window().ExampleBar2();
  zp::Zentaplot& chart = demo.Chart();
  const QString plainPath = QString::fromStdString((folder / "plain.png").string());
  bool saved = true, plainSaved = true;
  const std::vector<Work> works = {
      {name, [&] { saved = chart.saveChart("Zentaplot_bench.png") && saved; }},
      {name + " (plain QPainter, QImage::save)",
       [&] {
         auto plain =
             std::make_shared<PlainPainterSurface>(static_cast<int>(chart.Width()), static_cast<int>(chart.Height()));
         chart.SetGraphics(plain);
         chart.redraw();
         chart.SetGraphics(nullptr);
         plainSaved = plain->Image().save(plainPath, "PNG") && plainSaved;
       }},
  };
  std::vector<Timing> timings;
  for (auto _ : state) {
    timings = Interleave(works, Rounds(9));
    state.SetIterationTime(timings[0].cpu);
  }
  std::error_code error;
  const auto bytes = fs::file_size(folder / "Zentaplot_bench.png", error);
  Row row = RowOf(name, timings[0]);
  SetReference(row, "same chart on plain QPainter, saved by QImage::save", timings[1]);
  if (!saved || error || bytes == 0) row.check = "saveChart wrote no file";
  if (!plainSaved) row.check = "QImage::save wrote no file";
  Record(row);
  if (!row.check.empty()) state.SkipWithError(row.check.c_str());

  zp::SpecialFolder::SetDocumentsResolver(std::move(old));
  fs::remove_all(folder);
}

const bool registered = [] {
  for (const auto& [name, inMemory] : {std::pair{kSavePng, true}, std::pair{kSavePngOnDisk, false}}) {
    Rounded(benchmark::RegisterBenchmark(name.c_str(), SaveChart, name, inMemory), benchmark::kMicrosecond);
  }
  return true;
}();

}  // namespace
}  // namespace bench
