// The 63 design streams: each reads back against the class of the object it describes, ends
// exactly where its last value ends, keeps its kind's entry order, and encodes its values in
// the exact bytes of their declared types.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

#include "app/ChartExamples2.h"
#include "app/Window1.h"
#include "app/designs/ChartExamples2Design.h"
#include "app/designs/Window1Design.h"
#include "platform/MassPropertySetter.h"

using namespace zp;
namespace w = zp::window1_design;
namespace c = zp::chart_examples2_design;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Pairs an object's name with its stream and the getter of the class info that decodes it; the
// getter's result is also compared by address to pick the expected entry order.
struct Design {
  const char* object;
  PropertyStream stream;
  const ClassInfo& (*info)();
};

// Fifty-one streams of the main window's objects, from Window1 to sldLabelValueLocation, then
// twelve of the container's class design: 63 in all, as the first test checks. ChartExamples21 and
// ChartExamples2 share one class info, so only the object name tells them apart.
const Design kDesigns[] = {
    {"Window1", w::Window1, &Window1::StaticClassInfo},
    {"ZT", w::ZT, &Zentaplot::StaticClassInfo},
    {"TabPanel1", w::TabPanel1, &TabPanel::StaticClassInfo},
    {"lblSeries", w::lblSeries, &Label::StaticClassInfo},
    {"sldSeriesCount", w::sldSeriesCount, &Slider::StaticClassInfo},
    {"lblPalette", w::lblPalette, &Label::StaticClassInfo},
    {"cboPalette", w::cboPalette, &PopupMenu::StaticClassInfo},
    {"lblLineChartNodeSize", w::lblLineChartNodeSize, &Label::StaticClassInfo},
    {"sldNodeSize", w::sldNodeSize, &Slider::StaticClassInfo},
    {"chkRules", w::chkRules, &CheckBox::StaticClassInfo},
    {"lblShadow", w::lblShadow, &Label::StaticClassInfo},
    {"sldShadow", w::sldShadow, &Slider::StaticClassInfo},
    {"scrSeriesValueLocation", w::scrSeriesValueLocation, &ScrollBar::StaticClassInfo},
    {"chkSeriesValues", w::chkSeriesValues, &CheckBox::StaticClassInfo},
    {"chkLabelSeries", w::chkLabelSeries, &CheckBox::StaticClassInfo},
    {"chkLabelShadow", w::chkLabelShadow, &CheckBox::StaticClassInfo},
    {"chkLabelValues", w::chkLabelValues, &CheckBox::StaticClassInfo},
    {"chkShowLegend", w::chkShowLegend, &CheckBox::StaticClassInfo},
    {"lblLabelTextSize", w::lblLabelTextSize, &Label::StaticClassInfo},
    {"spnLabelFontSize", w::spnLabelFontSize, &UpDownArrows::StaticClassInfo},
    {"spnTitleFontSize", w::spnTitleFontSize, &UpDownArrows::StaticClassInfo},
    {"lblMarginTop", w::lblMarginTop, &Label::StaticClassInfo},
    {"lblMarginLeft", w::lblMarginLeft, &Label::StaticClassInfo},
    {"lblMarginBottom", w::lblMarginBottom, &Label::StaticClassInfo},
    {"lblMarginRight", w::lblMarginRight, &Label::StaticClassInfo},
    {"lblChartWidth", w::lblChartWidth, &Label::StaticClassInfo},
    {"spnMarginTop", w::spnMarginTop, &UpDownArrows::StaticClassInfo},
    {"spnMarginLeft", w::spnMarginLeft, &UpDownArrows::StaticClassInfo},
    {"spnMarginBottom", w::spnMarginBottom, &UpDownArrows::StaticClassInfo},
    {"spnMarginRight", w::spnMarginRight, &UpDownArrows::StaticClassInfo},
    {"lblChartHeight", w::lblChartHeight, &Label::StaticClassInfo},
    {"chkShowMargins", w::chkShowMargins, &CheckBox::StaticClassInfo},
    {"ScrSeriesLabelLocation", w::ScrSeriesLabelLocation, &ScrollBar::StaticClassInfo},
    {"lblTitleTextSize", w::lblTitleTextSize, &Label::StaticClassInfo},
    {"lblValues", w::lblValues, &Label::StaticClassInfo},
    {"sldValueCount", w::sldValueCount, &Slider::StaticClassInfo},
    {"lblLegendNodeSize", w::lblLegendNodeSize, &Label::StaticClassInfo},
    {"spnLegendNodeSize", w::spnLegendNodeSize, &UpDownArrows::StaticClassInfo},
    {"lblLegendPadding", w::lblLegendPadding, &Label::StaticClassInfo},
    {"spnLegendPadding", w::spnLegendPadding, &UpDownArrows::StaticClassInfo},
    {"lblLegendLineSpacing", w::lblLegendLineSpacing, &Label::StaticClassInfo},
    {"spnLegendLineSpacing", w::spnLegendLineSpacing, &UpDownArrows::StaticClassInfo},
    {"lblLegendTextSize", w::lblLegendTextSize, &Label::StaticClassInfo},
    {"spnLegendTextSize", w::spnLegendTextSize, &UpDownArrows::StaticClassInfo},
    {"lblLegendLocation", w::lblLegendLocation, &Label::StaticClassInfo},
    {"spnLegendLocation", w::spnLegendLocation, &UpDownArrows::StaticClassInfo},
    {"lblSeriesLabelLocation", w::lblSeriesLabelLocation, &Label::StaticClassInfo},
    {"ChartExamples21", w::ChartExamples21, &ChartExamples2::StaticClassInfo},
    {"chkLegendBorder", w::chkLegendBorder, &CheckBox::StaticClassInfo},
    {"lbllabelValueLocation", w::lbllabelValueLocation, &Label::StaticClassInfo},
    {"sldLabelValueLocation", w::sldLabelValueLocation, &Slider::StaticClassInfo},
    {"ChartExamples2", c::ChartExamples2, &ChartExamples2::StaticClassInfo},
    {"cmdBar1", c::cmdBar1, &PushButton::StaticClassInfo},
    {"cmdBar2", c::cmdBar2, &PushButton::StaticClassInfo},
    {"cmdBar3", c::cmdBar3, &PushButton::StaticClassInfo},
    {"cmdPieChart", c::cmdPieChart, &PushButton::StaticClassInfo},
    {"cmdLegendOnly", c::cmdLegendOnly, &PushButton::StaticClassInfo},
    {"cmdSave", c::cmdSave, &PushButton::StaticClassInfo},
    {"cmdCopy", c::cmdCopy, &PushButton::StaticClassInfo},
    {"cmdPrint", c::cmdPrint, &PushButton::StaticClassInfo},
    {"cmdStackedBar", c::cmdStackedBar, &PushButton::StaticClassInfo},
    {"cmdLine1", c::cmdLine1, &PushButton::StaticClassInfo},
    {"cmdBar4", c::cmdBar4, &PushButton::StaticClassInfo},
};

// A linear search by content, since string_view compares the text behind the const char*; an
// unknown name throws out_of_range carrying the name, so a misspelt lookup fails the test instead
// of passing quietly.
const Design& DesignOf(std::string_view object) {
  for (const Design& d : kDesigns) {
    if (d.object == object) return d;
  }
  throw std::out_of_range(String(object));
}

// Decodes the whole stream and keeps only the entry names, in stream order.
std::vector<String> Names(const Design& d) {
  std::vector<String> names;
  for (const DecodedEntry& e : DecodeStream(d.info(), d.stream)) names.push_back(e.name);
  return names;
}

String Lower(String s) {
  // The cast to unsigned char is needed because std::tolower has undefined behaviour for negative
  // char values other than EOF.
  for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return s;
}

// Builds an expected entry: the name's bytes, one 0x20 byte, then each value int cut to a byte; a
// five-letter name with eight value bytes gives 14 bytes.
Bytes Entry(std::string_view name, std::initializer_list<int> value) {
  Bytes out(name.begin(), name.end());
  out.push_back(0x20);
  for (int b : value) out.push_back(static_cast<std::uint8_t>(b));
  return out;
}

// The raw bytes of the named entry, from its name to where the next entry begins.
Bytes RawEntry(const Design& d, std::string_view name) {
  auto entries = DecodeStream(d.info(), d.stream);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].name != name) continue;
    std::size_t end = i + 1 < entries.size() ? entries[i + 1].offset : d.stream.size();
    return Bytes(d.stream.begin() + static_cast<std::ptrdiff_t>(entries[i].offset),
                 d.stream.begin() + static_cast<std::ptrdiff_t>(end));
  }
  // A miss records a non-fatal failure and returns empty bytes, so the comparison that follows
  // fails too while the remaining cases still run.
  ADD_FAILURE() << d.object << " has no entry " << name;
  return {};
}

}  // namespace

TEST(DesignStreams, SixtyThreeStreamsOfAllTheirEntries) {
  std::size_t total = 0;
  std::size_t shortest = SIZE_MAX, longest = 0;
  for (const Design& d : kDesigns) {
    // Decoding reads every entry by its declared type and stops exactly at the stream's end.
    std::vector<DecodedEntry> entries;
    // ASSERT_NO_THROW returns from the test on the first stream that fails to decode, so the
    // totals below are never checked against a partial count.
    ASSERT_NO_THROW(entries = DecodeStream(d.info(), d.stream)) << d.object;
    total += entries.size();
    shortest = std::min(shortest, d.stream.size());
    longest = std::max(longest, d.stream.size());
    std::vector<String> lower;
    for (const auto& e : entries) lower.push_back(Lower(e.name));
    // After a case-folded sort, equal names sit next to each other, so adjacent_find also catches
    // two names that differ only in case.
    std::sort(lower.begin(), lower.end());
    EXPECT_EQ(std::adjacent_find(lower.begin(), lower.end()), lower.end()) << d.object << " names a property twice";
  }
  // These totals pin the data: a stream gaining, losing or resizing an entry moves at least one of
  // them.
  EXPECT_EQ(std::size(kDesigns), 63u);
  EXPECT_EQ(total, 1741u);
  EXPECT_EQ(shortest, 265u);
  EXPECT_EQ(longest, 1257u);
}

TEST(DesignStreams, EachKindKeepsItsEntryOrder) {
  // The twelve entries every placed control's stream starts with; withHead prefixes them to each
  // kind's own tail.
  const std::vector<String> twelve = {"Name",     "Index",   "Left",       "Top",           "Width",   "Height",
                                      "LockLeft", "LockTop", "LockRight", "LockBottom", "TabPanelIndex", "TabIndex"};
  auto withHead = [&](std::vector<String> tail) {
    std::vector<String> all = twelve;
    all.insert(all.end(), tail.begin(), tail.end());
    return all;
  };
  // The window kind has no shared head: its stream starts directly with Width and ends with
  // MenuBarVisible.
  const std::vector<String> window = {"Width",        "Height",         "MinWidth",       "MinHeight",
                                      "MaxWidth",     "MaxHeight",      "Frame",          "Title",
                                      "CloseButton",  "Resizeable",     "MaximizeButton", "MinimizeButton",
                                      "FullScreenButton", "Composite",  "MacProcID",      "Placement",
                                      "Visible",      "LiveResize",     "FullScreen",     "HasBackColor",
                                      "BackColor",    "MenuBarVisible"};
  // The container's class design lists its entries in this order, with neither Name nor Index.
  const std::vector<String> container = {"Width",    "Height",        "InitialParent", "Left",         "Top",
                                         "LockLeft", "LockTop",       "LockRight",     "LockBottom",   "TabPanelIndex",
                                         "TabIndex", "Visible",       "Enabled",       "AutoDeactivate", "HelpTag",
                                         "UseFocusRing", "HasBackColor", "BackColor",  "AcceptFocus",  "AcceptTabs",
                                         "EraseBackground", "Transparent"};
  const auto label = withHead({"Text", "TextAlign", "TextColor", "Multiline", "Enabled", "Visible", "Selectable",
                               "Transparent", "HelpTag", "AutoDeactivate", "TextFont", "TextSize", "TextUnit", "Bold",
                               "Italic", "Underline", "DataSource", "DataField", "InitialParent"});
  const auto slider = withHead({"TabStop", "Enabled", "Visible", "HelpTag", "AutoDeactivate", "Minimum", "Value",
                                "Maximum", "LineStep", "PageStep", "LiveScroll", "TickStyle", "InitialParent"});
  const auto scrollBar = withHead({"TabStop", "Enabled", "Visible", "HelpTag", "AutoDeactivate", "Minimum", "Value",
                                   "Maximum", "LineStep", "PageStep", "LiveScroll", "AcceptFocus", "InitialParent"});
  const auto checkBox = withHead({"TabStop", "Caption", "Enabled", "Visible", "HelpTag", "AutoDeactivate", "TextFont",
                                  "TextSize", "TextUnit", "Bold", "Italic", "Underline", "State", "Value",
                                  "DataSource", "DataField", "InitialParent"});
  const auto popup = withHead({"TabStop", "Enabled", "InitialValue", "ListIndex", "Visible", "HelpTag",
                               "AutoDeactivate", "TextFont", "TextSize", "TextUnit", "Bold", "Italic", "Underline",
                               "DataSource", "DataField", "InitialParent"});
  const auto tabPanel = withHead({"TabStop", "TabDefinition", "SmallTabs", "Value", "Visible", "HelpTag",
                                  "AutoDeactivate", "Enabled", "TextFont", "TextSize", "TextUnit", "Bold", "Italic",
                                  "Underline", "InitialParent"});
  const auto arrows =
      withHead({"TabStop", "InitialParent", "Visible", "HelpTag", "AutoDeactivate", "Enabled", "AcceptFocus"});
  const auto button = withHead({"TabStop", "Caption", "Default", "Cancel", "Enabled", "Visible", "HelpTag",
                                "AutoDeactivate", "ButtonStyle", "TextFont", "TextSize", "TextUnit", "Bold", "Italic",
                                "Underline", "InitialParent"});

  std::size_t checked = 0;
  for (const Design& d : kDesigns) {
    const ClassInfo& info = d.info();
    const std::vector<String> names = Names(d);
    const std::vector<String>* expected = nullptr;
    // Class infos are compared by address, so each StaticClassInfo must return one shared object
    // for every call.
    if (&info == &Window1::StaticClassInfo()) expected = &window;
    else if (std::string_view(d.object) == "ChartExamples2") expected = &container;
    else if (&info == &Label::StaticClassInfo()) expected = &label;
    else if (&info == &Slider::StaticClassInfo()) expected = &slider;
    else if (&info == &ScrollBar::StaticClassInfo()) expected = &scrollBar;
    else if (&info == &CheckBox::StaticClassInfo()) expected = &checkBox;
    else if (&info == &PopupMenu::StaticClassInfo()) expected = &popup;
    else if (&info == &TabPanel::StaticClassInfo()) expected = &tabPanel;
    else if (&info == &UpDownArrows::StaticClassInfo()) expected = &arrows;
    else if (&info == &PushButton::StaticClassInfo()) expected = &button;
    if (expected != nullptr) {
      EXPECT_EQ(names, *expected) << d.object;
      ++checked;
      continue;
    }
    // Instances of the program's own classes: every entry sorted by name, ignoring case.
    for (std::size_t i = 1; i < names.size(); ++i) {
      EXPECT_LT(Lower(names[i - 1]), Lower(names[i])) << d.object << " entry " << i;
    }
    ++checked;
  }
  // Every design went through exactly one of the two checks, so no stream was skipped.
  EXPECT_EQ(checked, std::size(kDesigns));

  // The container instance carries the class design's names, sorted, and neither Name nor Index.
  std::vector<String> sortedContainer = container;
  std::sort(sortedContainer.begin(), sortedContainer.end(),
            [](const String& a, const String& b) { return Lower(a) < Lower(b); });
  // The instance stream holds the same names as the class design, in case-folded order.
  EXPECT_EQ(Names(DesignOf("ChartExamples21")), sortedContainer);

  const auto chart = Names(DesignOf("ZT"));
  ASSERT_EQ(chart.size(), 76u);
  // The first four show that case is ignored: "autoScale" comes after "AutoDeactivate" because d
  // sorts before s; the last three put "Width" before the lower-case y names.
  EXPECT_EQ((std::vector<String>(chart.begin(), chart.begin() + 4)),
            (std::vector<String>{"AcceptFocus", "AcceptTabs", "AutoDeactivate", "autoScale"}));
  EXPECT_EQ((std::vector<String>(chart.end() - 3, chart.end())), (std::vector<String>{"Width", "yscale", "yzero"}));
}

TEST(DesignStreams, ValuesTakeTheBytesOfTheirDeclaredType) {
  struct Case {
    const char* object;
    const char* name;
    Bytes expected;
  };
  const Case cases[] = {
      // The first entry has NUL bytes in its value: the stream's length, not a terminator, ends it.
      {"Window1", "Width", Entry("Width", {0x00, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00})},
      {"Window1", "MacProcID", Entry("MacProcID", {0, 0, 0, 0, 0, 0, 0, 0})},
      {"Window1", "BackColor", Entry("BackColor", {0xFF, 0xFF, 0xFF, 0x00})},
      {"Window1", "Title", Entry("Title", {13, 0, 0, 0, 'Z', 'e', 'n', 't', 'a', 'p', 'l', 'o', 't', ' ', '-', ' ', 'v'})},
      {"Window1", "MenuBarVisible", Entry("MenuBarVisible", {0x01})},
      {"lblSeries", "Index", Entry("Index", {0x00, 0x00, 0x00, 0x80, 0xFF, 0xFF, 0xFF, 0xFF})},
      {"lblSeries", "TextColor", Entry("TextColor", {0x33, 0x33, 0x33, 0x00})},
      {"lblSeries", "TextSize", Entry("TextSize", {0x00, 0x00, 0x60, 0x41})},
      {"lblSeries", "Multiline", Entry("Multiline", {0x00})},
      {"lblSeries", "HelpTag", Entry("HelpTag", {0, 0, 0, 0})},
      {"lblChartHeight", "TextUnit", Entry("TextUnit", {0x01})},
      {"chkLabelSeries", "TextUnit", Entry("TextUnit", {0x04})},
      {"chkLabelSeries", "Value", Entry("Value", {0x01})},
      {"chkLabelSeries", "State", Entry("State", {1, 0, 0, 0, 0, 0, 0, 0})},
      {"sldSeriesCount", "Value", Entry("Value", {5, 0, 0, 0, 0, 0, 0, 0})},
      {"sldShadow", "TickStyle", Entry("TickStyle", {1, 0, 0, 0, 0, 0, 0, 0})},
      {"TabPanel1", "TabIndex", Entry("TabIndex", {25, 0, 0, 0, 0, 0, 0, 0})},
      {"ZT", "max", Entry("max", {0x00, 0x00, 0x00, 0x00, 0xF0, 0x69, 0xF8, 0x40})},
      {"ZT", "min", Entry("min", {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x59, 0x40})},
      {"ZT", "labelColor", Entry("labelColor", {0x33, 0x33, 0x33, 0x00})},
      {"ZT", "cLegendValues", Entry("cLegendValues", {0, 0, 0, 0})},
      {"ZT", "titleFont", Entry("titleFont", {6, 0, 0, 0, 'S', 'y', 's', 't', 'e', 'm'})},
      {"cmdCopy", "Enabled", Entry("Enabled", {0x00})},
      {"cmdCopy", "ButtonStyle", Entry("ButtonStyle", {0, 0, 0, 0, 0, 0, 0, 0})},
  };
  // Each case slices one entry out by name, so a wrong length in any earlier entry shifts the
  // offsets and shows up here.
  for (const Case& k : cases) EXPECT_EQ(RawEntry(DesignOf(k.object), k.name), k.expected) << k.object << "." << k.name;

  // Seven tab captions joined by line feeds, the ampersand kept as stored.
  const String tabs = "Chart Examples\nSeries&Values\nAppearance\nFonts\nLabels\nMargins\nLegend";
  // The captions' length becomes the first value byte, followed by three zero bytes; the cast to a
  // byte keeps this correct only while the text is under 256 bytes.
  Bytes tabDefinition = Entry("TabDefinition", {static_cast<int>(tabs.size()), 0, 0, 0});
  tabDefinition.insert(tabDefinition.end(), tabs.begin(), tabs.end());
  EXPECT_EQ(RawEntry(DesignOf("TabPanel1"), "TabDefinition"), tabDefinition);

  // The window's stream begins with its Width entry and ends with the last byte of its last value.
  PropertyStream window = DesignOf("Window1").stream;
  // Fourteen bytes: five for "Width", one separator and eight value bytes, so the stream's first
  // entry begins at offset 0.
  EXPECT_EQ(Bytes(window.begin(), window.begin() + 14), Entry("Width", {0x00, 0x03, 0, 0, 0, 0, 0, 0}));
  // MenuBarVisible is the window kind's last entry and its value is the single byte 0x01 checked
  // above, so the stream ends exactly where that value ends.
  EXPECT_EQ(window.back(), 0x01);
}

TEST(DesignStreams, TheChartTakesItsDesignValues) {
  Zentaplot chart;
  // Applies the ZT stream to a newly made chart, so each field below either comes from the design
  // or keeps the chart's default.
  _SetProperties(chart, w::ZT);
  EXPECT_EQ(chart.Name, "ZT");
  EXPECT_EQ(chart.Left(), 20);
  EXPECT_EQ(chart.Top(), 21);
  EXPECT_EQ(chart.Width(), 728);
  EXPECT_EQ(chart.Height(), 315);
  EXPECT_TRUE(chart.LockLeft() && chart.LockTop() && chart.LockRight() && chart.LockBottom());
  EXPECT_TRUE(chart.Transparent);
  EXPECT_TRUE(chart.EraseBackground);
  EXPECT_FALSE(chart.AcceptFocus);
  // The eight values where the design departs from a new chart.
  EXPECT_EQ(chart.legendPadding, 2);
  EXPECT_FALSE(chart.legendShow);
  EXPECT_EQ(chart.marginTop, 10);
  EXPECT_EQ(chart.marginBottom, 0);
  EXPECT_EQ(chart.marginLeft, 0);
  EXPECT_EQ(chart.marginRight, 0);
  EXPECT_EQ(chart.shadowColor, 0x000000u);
  EXPECT_EQ(chart.titleFont, "System");
  // A few that equal a new chart's, as the design repeats them.
  EXPECT_EQ(chart.title, "Zentaplot Title");
  EXPECT_EQ(chart.labelColor, 0x333333u);
  EXPECT_EQ(chart.max, 99999.0);
  EXPECT_EQ(chart.min, 100.0);
  EXPECT_EQ(chart.seriesValueLocation, 2);
}
