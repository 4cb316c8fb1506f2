// Draws a bar chart with Zentaplot into a picture and saves it as a PNG file at the path given
// (argument 1). Exits with 0 only when the chart scaled its data and the file holds a PNG image
// of the picture's size.
#include <QApplication>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "chart/Zentaplot.h"
#include "platform/FolderItem.h"
#include "platform/Picture.h"

namespace {

int Fail(const char* what) {
  std::fprintf(stderr, "zentaplot_consumer: %s\n", what);
  return 1;
}

std::uint32_t BigEndian(const std::vector<unsigned char>& bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes[at]) << 24 | static_cast<std::uint32_t>(bytes[at + 1]) << 16 |
         static_cast<std::uint32_t>(bytes[at + 2]) << 8 | static_cast<std::uint32_t>(bytes[at + 3]);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return Fail("usage: zentaplot_consumer <file.png>");
  QApplication app(argc, argv);

  constexpr zp::Integer width = 320, height = 200;
  auto chart = std::make_shared<zp::Zentaplot>();
  chart->SetWidth(width);
  chart->SetHeight(height);
  chart->Event_Open();
  chart->LoadPalette();
  chart->addSeries("Apples", "3,7,12");
  chart->addSeries("Pears", "5,2,9");

  zp::Picture picture(width, height, 32);
  chart->barChart(*picture.Graphics());
  // The scale follows the data: up to 12 plus a tenth, rounded up to the next ten.
  if (chart->min != 0 || chart->max != 20) return Fail("the chart did not scale its data to 0..20");

  picture.Save(std::make_shared<zp::FolderItem>(argv[1]), zp::Picture::SaveAsPNG);
  std::ifstream in(argv[1], std::ios::binary);
  const std::vector<unsigned char> png{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (png.size() < 24 || !std::equal(signature.begin(), signature.end(), png.begin())) {
    return Fail("the saved file is not a PNG file");
  }
  if (BigEndian(png, 16) != width || BigEndian(png, 20) != height) return Fail("the PNG image has the wrong size");
  std::printf("zentaplot_consumer: drew a %lldx%lld bar chart into %s\n", static_cast<long long>(width),
              static_cast<long long>(height), argv[1]);
  return 0;
}
