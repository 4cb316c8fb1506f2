/*
 * Builds the chart's fixed colour palettes, selects the active one by number, and hands out
 * colours from it by index with wraparound. LoadPaletteValues fills the palette pointers that
 * LoadPalette then copies into Palette, so it must run first; getPaletteColor reads whatever
 * Palette holds.
 */
#include "chart/Zentaplot.h"
#include "platform/System.h"

namespace zp {

namespace {

Ref<ColorPalette> GrayScale() {
  std::vector<Color> colors;
  for (Integer k = 1; k <= 16; ++k) {
    // Shades run from 200 for k = 1 down by 11 to 35 for k = 16, lightest first.
    Integer v = 200 - 11 * (k - 1);
    colors.push_back(RGB(v, v, v));
  }
  return std::make_shared<ColorPalette>(std::move(colors));
}

}  // namespace

void Zentaplot::LoadPaletteValues() {
  // Keys 1 to 6 follow the cases LoadPalette selects on.
  PaletteList = std::make_shared<PaletteNameMap>(PaletteNameMap{
      {1, "Berry"}, {2, "Bright"}, {3, "Bright Pastel"}, {4, "Chocolate"}, {5, "Earth Tones"}, {6, "Gray Scale"}});

  PaletteBerry = std::make_shared<ColorPalette>(std::vector<Color>{
      0x8A2BE2, 0xBA55D3, 0x4169E1, 0xC71585, 0x0000FF, 0x8A2BE2, 0xDA70D6, 0x7B68EE, 0xC000C0, 0x0000CD,
      0x800080});
  PaletteBright = std::make_shared<ColorPalette>(std::vector<Color>{
      0x008000, 0x0000FF, 0x800080, 0x00FF00, 0xFF00FF, 0x008080, 0xFFFF00, 0x808080, 0x00FFFF, 0x000080,
      0x800000, 0xFF0000, 0x808000, 0xC0C0C0, 0xFF6347, 0xFFE4B5});
  PaletteBrightPastel = std::make_shared<ColorPalette>(std::vector<Color>{
      0x418CF0, 0xFCB441, 0xE0400A, 0x056492, 0xBFBFBF, 0x1A3B69, 0xFFE382, 0x129CDD, 0xCA6B4B, 0x005CDB,
      0xF3D288, 0x506381, 0xF1B9A8, 0xE0830A, 0x7893BE});
  PaletteChocolate = std::make_shared<ColorPalette>(std::vector<Color>{
      0xA0522D, 0xD2691E, 0x8B0000, 0xCD853F, 0xA52A2A, 0xF4A460, 0x8B4513, 0xC04000, 0xB22222, 0xB65C3A});
  PaletteEarthTones = std::make_shared<ColorPalette>(std::vector<Color>{
      0xFF8000, 0xB8860B, 0xC04000, 0x6B8E23, 0xCD853F, 0xC0C000, 0x228B22, 0xD2691E, 0x808000, 0x1EB1A9,
      0xF4A460, 0x00C000, 0x8FBC8B, 0xB22222, 0x8B4513, 0xC00000});
  PaletteGrayScale = GrayScale();
}

void Zentaplot::LoadPalette() {
  switch (nPalette) {
    case 2: Palette = PaletteBright; break;
    case 3: Palette = PaletteBrightPastel; break;
    case 4: Palette = PaletteChocolate; break;
    case 5: Palette = PaletteEarthTones; break;
    case 6: Palette = PaletteGrayScale; break;
    // Any nPalette outside 2 to 6, including 1, picks Berry.
    default: Palette = PaletteBerry; break;
  }
}

Color Zentaplot::getPaletteColor(Integer i) {
  try {
    Integer n = Deref(Palette).Count();
    if (n != 0) {
      // Maps any index onto keys 1 to n: with Berry's 11 colours, 12 gives 1, and 11 gives 0,
      // which the next step turns into 11.
      i = i % n;
      // A negative index would name no key; wrap it like a positive one instead of failing.
      if (i < 0) i += n;
    }
    // A remainder of 0 stands for the last key.
    if (i == 0) i = Palette->Count();
    return Palette->Value(i);
  } catch (const NilObjectException&) {
    MsgBox("Tried to access a Nil object!");
    return 0x000000;
  }
}

}  // namespace zp
