// Every name a design uses is declared on the control's class or a base, with the type that
// decides the width of its value; and full designs of each kind decode and take effect.
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>

#include "platform/Controls.h"
#include "platform/DesignStream.h"
#include "platform/MassPropertySetter.h"
#include "platform/Window.h"

using namespace zp;
namespace d = zp::design;

namespace {

// Maps the letter after a name's colon to the declared type it stands for. An unknown letter
// records a non-fatal failure and returns Object so the loop keeps checking the remaining names.
PropertyType TypeOf(char code) {
  switch (code) {
    case 'B':
      return PropertyType::Boolean;
    case 'I':
      return PropertyType::Integer;
    case 'E':
      return PropertyType::Enumeration;
    case 'S':
      return PropertyType::String;
    case 'F':
      return PropertyType::Single;
    case 'D':
      return PropertyType::Double;
    case 'C':
      return PropertyType::Color;
    case 'U':
      return PropertyType::FontUnit;
  }
  ADD_FAILURE() << "no type code " << code;
  return PropertyType::Object;
}

// The first twelve entries of every control's design.
const char* const kCommon =
    "Name:S Index:I Left:I Top:I Width:I Height:I LockLeft:B LockTop:B LockRight:B LockBottom:B TabPanelIndex:I "
    "TabIndex:I ";
// The six text-style entries. Like kCommon, the string ends in a space, so concatenating it
// between other name lists keeps every token separate.
const char* const kFont = "TextFont:S TextSize:F TextUnit:U Bold:B Italic:B Underline:B ";

// Pairs a class's reflection info with the names its design writes. Each token has the form
// name:letter, where the letter is a TypeOf code.
struct ClassCase {
  const ClassInfo* info;
  std::string names;  // name:type pairs in the design's entry order
};

// Each list below is the design of one control kind. Label, Slider, ScrollBar, CheckBox,
// PopupMenu, TabPanel, UpDownArrows and PushButton start with the twelve common entries. Window,
// ContainerControl and Canvas spell out their whole list instead. The std::string copies make the
// + chains operate on strings rather than on raw pointers.
std::vector<ClassCase> Cases() {
  std::string c = kCommon, f = kFont;
  return {
      {&Label::StaticClassInfo(), c +
                                      "Text:S TextAlign:I TextColor:C Multiline:B Enabled:B Visible:B Selectable:B "
                                      "Transparent:B HelpTag:S AutoDeactivate:B " +
                                      f + "DataSource:S DataField:S InitialParent:S"},
      {&Slider::StaticClassInfo(), c + "TabStop:B Enabled:B Visible:B HelpTag:S AutoDeactivate:B Minimum:I Value:I "
                                       "Maximum:I LineStep:I PageStep:I LiveScroll:B TickStyle:E InitialParent:S"},
      {&ScrollBar::StaticClassInfo(), c + "TabStop:B Enabled:B Visible:B HelpTag:S AutoDeactivate:B Minimum:I Value:I "
                                          "Maximum:I LineStep:I PageStep:I LiveScroll:B AcceptFocus:B InitialParent:S"},
      {&CheckBox::StaticClassInfo(), c + "TabStop:B Caption:S Enabled:B Visible:B HelpTag:S AutoDeactivate:B " + f +
                                         "State:E Value:B DataSource:S DataField:S InitialParent:S"},
      {&PopupMenu::StaticClassInfo(), c +
                                          "TabStop:B Enabled:B InitialValue:S ListIndex:I Visible:B HelpTag:S "
                                          "AutoDeactivate:B " +
                                          f + "DataSource:S DataField:S InitialParent:S"},
      {&TabPanel::StaticClassInfo(), c +
                                         "TabStop:B TabDefinition:S SmallTabs:B Value:I Visible:B HelpTag:S "
                                         "AutoDeactivate:B Enabled:B " +
                                         f + "InitialParent:S"},
      {&UpDownArrows::StaticClassInfo(),
       c + "TabStop:B InitialParent:S Visible:B HelpTag:S AutoDeactivate:B Enabled:B AcceptFocus:B"},
      {&PushButton::StaticClassInfo(), c +
                                           "TabStop:B Caption:S Default:B Cancel:B Enabled:B Visible:B HelpTag:S "
                                           "AutoDeactivate:B ButtonStyle:E " +
                                           f + "InitialParent:S"},
      {&Window::StaticClassInfo(),
       "Width:I Height:I MinWidth:I MinHeight:I MaxWidth:I MaxHeight:I Frame:I Title:S CloseButton:B Resizeable:B "
       "MaximizeButton:B MinimizeButton:B FullScreenButton:B Composite:B MacProcID:I Placement:I Visible:B "
       "LiveResize:B FullScreen:B HasBackColor:B BackColor:C MenuBarVisible:B"},
      {&ContainerControl::StaticClassInfo(),
       "Width:I Height:I InitialParent:S Left:I Top:I LockLeft:B LockTop:B LockRight:B LockBottom:B TabPanelIndex:I "
       "TabIndex:I Visible:B Enabled:B AutoDeactivate:B HelpTag:S UseFocusRing:B HasBackColor:B BackColor:C "
       "AcceptFocus:B AcceptTabs:B EraseBackground:B Transparent:B"},
      {&Canvas::StaticClassInfo(),
       "AcceptFocus:B AcceptTabs:B AutoDeactivate:B DoubleBuffer:B Enabled:B "
       "EraseBackground:B Height:I HelpTag:S Index:I InitialParent:S Left:I LockBottom:B "
       "LockLeft:B LockRight:B LockTop:B Name:S TabIndex:I TabPanelIndex:I TabStop:B "
       "Transparent:B UseFocusRing:B Visible:B Width:I"},
  };
}

}  // namespace

// Splits every list on whitespace and checks each name on the class. The lookup must succeed, must
// return the declaration spelled that way in any case, must return that same declaration for the
// upper-cased name, must carry the type of the token's letter, and must have a setter. Because
// ASSERT_NE returns from the test, the first missing name stops all checks of later classes.
TEST(DeclaredProperties, EveryDesignNameIsDeclaredWithItsType) {
  for (const ClassCase& c : Cases()) {
    std::istringstream in(c.names);
    std::string pair;
    while (in >> pair) {
      // Everything before the colon is the name. Every token in the lists has a colon, so
      // pair.back() is always the type letter.
      const std::string name = pair.substr(0, pair.find(':'));
      const PropertyInfo* p = c.info->Find(name);
      ASSERT_NE(p, nullptr) << c.info->Name() << " does not declare " << name;
      // The declaration of that very name, found again whatever the letter case a stream
      // writes it in.
      EXPECT_TRUE(EqualsIgnoringCase(p->name, name)) << c.info->Name() << "." << name << " found " << p->name;
      std::string shouted = name;
      // The character is widened through unsigned char because std::toupper is undefined for
      // negative char values other than EOF.
      for (char& ch : shouted) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      // Compared by pointer, so an upper-case lookup must land on the very same declaration, not
      // on another class's declaration of the same name.
      EXPECT_EQ(c.info->Find(shouted), p) << c.info->Name() << "." << shouted;
      EXPECT_EQ(p->type, TypeOf(pair.back())) << c.info->Name() << "." << name;
      // A declaration without a setter would be found but could never take a decoded value.
      EXPECT_TRUE(static_cast<bool>(p->set)) << c.info->Name() << "." << name;
    }
  }
}

// Value is Boolean on CheckBox but Integer on the sliders and TabPanel. The width a stream gives
// Value therefore depends on which class reads it. The lower-case "value" lookup also relies on
// case-insensitive matching.
TEST(DeclaredProperties, ValueHasOneWidthPerClass) {
  struct Case {
    const ClassInfo* info;
    PropertyType type;
  };
  const Case cases[] = {{&CheckBox::StaticClassInfo(), PropertyType::Boolean},
                        {&Slider::StaticClassInfo(), PropertyType::Integer},
                        {&ScrollBar::StaticClassInfo(), PropertyType::Integer},
                        {&TabPanel::StaticClassInfo(), PropertyType::Integer}};
  for (const Case& c : cases) EXPECT_EQ(c.info->Find("value")->type, c.type) << c.info->Name();

  // A Boolean is one byte and an Integer eight. Left follows Value in both streams, so reading 7
  // back for Left proves Value was read with the right width.
  constexpr auto checkBox = d::Stream(d::Bool("Value", true), d::Int("Left", 7));
  constexpr auto slider = d::Stream(d::Int("Value", 9), d::Int("Left", 7));
  CheckBox box;
  _SetProperties(box, checkBox);
  EXPECT_TRUE(box.Value());
  // Setting Value to true also moves State to Checked, so the two stay consistent.
  EXPECT_EQ(box.State(), CheckBox::Checked);
  EXPECT_EQ(box.Left(), 7);
  Slider s;
  _SetProperties(s, slider);
  EXPECT_EQ(s.Value(), 9);
  EXPECT_EQ(s.Left(), 7);
  // The slider's value read as a check box's: its first byte, 9, is no Boolean.
  EXPECT_THROW(_SetProperties(box, slider), RuntimeException);
}

// TabPanel declares an Enabled of its own. Lookup through TabPanel must stop at that declaration
// instead of reaching the one on RectControl, and calling its setter must still disable the panel.
TEST(DeclaredProperties, TheTabPanelsOwnEnabledIsTheNearest) {
  const PropertyInfo* own = TabPanel::StaticClassInfo().Find("Enabled");
  const PropertyInfo* base = RectControl::StaticClassInfo().Find("Enabled");
  ASSERT_NE(own, nullptr);
  EXPECT_NE(own, base);
  TabPanel panel;
  own->set(panel, false);
  EXPECT_FALSE(panel.Enabled());
}

// The design writes MacProcID and Multiline, while the members are spelled MacProcId and
// MultiLine. The spellings differ only in letter case, and the stream still reaches both members.
TEST(DeclaredProperties, DesignerSpellingsMatchTheDeclarations) {
  constexpr auto window = d::Stream(d::Int("MacProcID", 3), d::Int("Width", 768));
  constexpr auto label = d::Stream(d::Bool("Multiline", true), d::Text("Text", "x"));
  Window w;
  _SetProperties(w, window);
  EXPECT_EQ(w.MacProcId, 3);
  EXPECT_EQ(w.Width(), 768);
  Label l;
  _SetProperties(l, label);
  EXPECT_TRUE(l.MultiLine());
  EXPECT_EQ(l.Text(), "x");
}

// TabDefinition separates captions with newlines, so seven lines give seven tabs. The & in
// "Series&Values" is kept exactly as written. Asking for caption 7, one past the last tab, yields
// an empty string rather than failing.
TEST(DeclaredProperties, TabDefinitionGivesSevenTabsWithTheAmpersandAsStored) {
  constexpr auto design =
      d::Stream(d::Text("TabDefinition", "Chart Examples\nSeries&Values\nAppearance\nFonts\nLabels\nMargins\nLegend"),
                d::Bool("SmallTabs", false), d::Int("Value", 0));
  TabPanel panel;
  _SetProperties(panel, design);
  ASSERT_EQ(panel.TabCount(), 7);
  EXPECT_EQ(panel.Caption(0), "Chart Examples");
  EXPECT_EQ(panel.Caption(1), "Series&Values");
  EXPECT_EQ(panel.Caption(6), "Legend");
  EXPECT_EQ(panel.Caption(7), "");
  EXPECT_EQ(panel.Value(), 0);
}

// Each stream below is a complete design in the exact entry order its class lists in Cases. The
// checks read back a sample of the values through the control's accessors.
TEST(DeclaredProperties, FullDesignsOfEachKindTakeEffect) {
  constexpr auto label = d::Stream(
      d::Text("Name", "lblSeries"), d::Int("Index", -2147483648LL), d::Int("Left", 109), d::Int("Top", 408),
      d::Int("Width", 266), d::Int("Height", 20), d::Bool("LockLeft", true), d::Bool("LockTop", false),
      d::Bool("LockRight", false), d::Bool("LockBottom", true), d::Int("TabPanelIndex", 2), d::Int("TabIndex", 0),
      d::Text("Text", "Series Count:"), d::Int("TextAlign", 0), d::Rgb("TextColor", 0x333333),
      d::Bool("Multiline", false), d::Bool("Enabled", true), d::Bool("Visible", true), d::Bool("Selectable", false),
      d::Bool("Transparent", false), d::Text("HelpTag", ""), d::Bool("AutoDeactivate", true),
      d::Text("TextFont", "System"), d::Single("TextSize", 14.0f), d::Unit("TextUnit", 0), d::Bool("Bold", false),
      d::Bool("Italic", false), d::Bool("Underline", false), d::Text("DataSource", ""), d::Text("DataField", ""),
      d::Text("InitialParent", "TabPanel1"));
  Label l;
  _SetProperties(l, label);
  // The label design has 12 common, 10 label, 6 font and 3 data entries, which adds up to 31.
  // DecodeStream must yield one entry per written entry, none merged or skipped.
  EXPECT_EQ(DecodeStream(Label::StaticClassInfo(), label).size(), 31u);
  EXPECT_EQ(l.Name, "lblSeries");
  // The minimum 32-bit value is written as an eight-byte Integer and comes back unchanged through
  // the Index field.
  EXPECT_EQ(l.Index, -2147483648LL);
  EXPECT_EQ(l.Left(), 109);
  EXPECT_EQ(l.Top(), 408);
  EXPECT_TRUE(l.LockLeft());
  EXPECT_TRUE(l.LockBottom());
  EXPECT_FALSE(l.LockTop());
  EXPECT_EQ(l.TabPanelIndex(), 2);
  // The design sets Text, and Caption reads that same value back on a Label.
  EXPECT_EQ(l.Caption(), "Series Count:");
  EXPECT_EQ(l.TextColor(), 0x333333u);
  EXPECT_EQ(l.TextSize(), 14.0f);
  EXPECT_EQ(l.InitialParent(), "TabPanel1");

  constexpr auto slider =
      d::Stream(d::Text("Name", "sldNodeSize"), d::Int("Index", -2147483648LL), d::Int("Left", 265), d::Int("Top", 502),
                d::Int("Width", 191), d::Int("Height", 26), d::Bool("LockLeft", true), d::Bool("LockTop", false),
                d::Bool("LockRight", false), d::Bool("LockBottom", true), d::Int("TabPanelIndex", 3),
                d::Int("TabIndex", 3), d::Bool("TabStop", true), d::Bool("Enabled", true), d::Bool("Visible", true),
                d::Text("HelpTag", ""), d::Bool("AutoDeactivate", true), d::Int("Minimum", 2), d::Int("Value", 4),
                d::Int("Maximum", 20), d::Int("LineStep", 2), d::Int("PageStep", 20), d::Bool("LiveScroll", true),
                d::Int("TickStyle", 1), d::Text("InitialParent", "TabPanel1"));
  // TickStyle is declared as an Enumeration but written with d::Int. An Enumeration therefore
  // takes the same eight-byte width as an Integer.
  Slider s;
  _SetProperties(s, slider);
  EXPECT_EQ(s.Minimum(), 2);
  EXPECT_EQ(s.Value(), 4);
  EXPECT_EQ(s.Maximum(), 20);
  EXPECT_EQ(s.LineStep(), 2);
  EXPECT_TRUE(s.LiveScroll());
  EXPECT_EQ(s.TickStyle(), 1);

  constexpr auto checkBox = d::Stream(
      d::Text("Name", "chkLabelSeries"), d::Int("Index", -2147483648LL), d::Int("Left", 76), d::Int("Top", 405),
      d::Int("Width", 123), d::Int("Height", 22), d::Bool("LockLeft", true), d::Bool("LockTop", false),
      d::Bool("LockRight", false), d::Bool("LockBottom", true), d::Int("TabPanelIndex", 5), d::Int("TabIndex", 3),
      d::Bool("TabStop", true), d::Text("Caption", "Label Series"), d::Bool("Enabled", true), d::Bool("Visible", true),
      d::Text("HelpTag", ""), d::Bool("AutoDeactivate", true), d::Text("TextFont", "System"),
      d::Single("TextSize", 0.0f), d::Unit("TextUnit", 4), d::Bool("Bold", false), d::Bool("Italic", false),
      d::Bool("Underline", false), d::Int("State", 1), d::Bool("Value", true), d::Text("DataSource", ""),
      d::Text("DataField", ""), d::Text("InitialParent", "TabPanel1"));
  // This design writes State as 1 and then Value as true. The checks require both to hold
  // afterwards, along with a font-unit code of 4 that was stored in a single byte.
  CheckBox c;
  _SetProperties(c, checkBox);
  EXPECT_EQ(c.Caption(), "Label Series");
  EXPECT_EQ(c.State(), 1);
  EXPECT_TRUE(c.Value());
  EXPECT_EQ(c.TextUnit.code, 4);

  constexpr auto popup =
      d::Stream(d::Text("Name", "cboPalette"), d::Int("Index", -2147483648LL), d::Int("Left", 40), d::Int("Top", 451),
                d::Int("Width", 191), d::Int("Height", 28), d::Bool("LockLeft", true), d::Bool("LockTop", false),
                d::Bool("LockRight", false), d::Bool("LockBottom", true), d::Int("TabPanelIndex", 3),
                d::Int("TabIndex", 1), d::Bool("TabStop", true), d::Bool("Enabled", true), d::Text("InitialValue", ""),
                d::Int("ListIndex", 0), d::Bool("Visible", true), d::Text("HelpTag", ""),
                d::Bool("AutoDeactivate", true), d::Text("TextFont", "System"), d::Single("TextSize", 14.0f),
                d::Unit("TextUnit", 0), d::Bool("Bold", false), d::Bool("Italic", false), d::Bool("Underline", false),
                d::Text("DataSource", ""), d::Text("DataField", ""), d::Text("InitialParent", "TabPanel1"));
  // ListIndex is written as 0 before the menu has any rows.
  PopupMenu p;
  _SetProperties(p, popup);
  // The design selects row 0 of a menu without rows: nothing is selected, nothing fails.
  EXPECT_EQ(p.ListCount(), 0);
  EXPECT_EQ(p.ListIndex(), -1);

  constexpr auto button = d::Stream(
      d::Text("Name", "cmdCopy"), d::Int("Index", -2147483648LL), d::Int("Left", 399), d::Int("Top", 62),
      d::Int("Width", 110), d::Int("Height", 36), d::Bool("LockLeft", true), d::Bool("LockTop", false),
      d::Bool("LockRight", false), d::Bool("LockBottom", true), d::Int("TabPanelIndex", 0), d::Int("TabIndex", 6),
      d::Bool("TabStop", true), d::Text("Caption", "Copy Chart"), d::Bool("Default", false), d::Bool("Cancel", false),
      d::Bool("Enabled", false), d::Bool("Visible", true), d::Text("HelpTag", "Not yet implemented"),
      d::Bool("AutoDeactivate", true), d::Int("ButtonStyle", 0), d::Text("TextFont", "System"),
      d::Single("TextSize", 14.0f), d::Unit("TextUnit", 0), d::Bool("Bold", false), d::Bool("Italic", false),
      d::Bool("Underline", false), d::Text("InitialParent", ""));
  // This button is written disabled and carries a help tag, so both must show through the
  // accessors.
  PushButton b;
  _SetProperties(b, button);
  EXPECT_EQ(b.Caption(), "Copy Chart");
  EXPECT_FALSE(b.Enabled());
  EXPECT_EQ(b.HelpTag(), "Not yet implemented");
  EXPECT_EQ(b.TabIndex(), 6);

  constexpr auto window =
      d::Stream(d::Int("Width", 768), d::Int("Height", 628), d::Int("MinWidth", 64), d::Int("MinHeight", 64),
                d::Int("MaxWidth", 32000), d::Int("MaxHeight", 32000), d::Int("Frame", 0),
                d::Text("Title", "Zentaplot - v"), d::Bool("CloseButton", true), d::Bool("Resizeable", true),
                d::Bool("MaximizeButton", false), d::Bool("MinimizeButton", true), d::Bool("FullScreenButton", false),
                d::Bool("Composite", false), d::Int("MacProcID", 0), d::Int("Placement", 0), d::Bool("Visible", true),
                d::Bool("LiveResize", true), d::Bool("FullScreen", false), d::Bool("HasBackColor", false),
                d::Rgb("BackColor", 0xFFFFFF), d::Bool("MenuBarVisible", true));
  // A window design has no Name, Index, position or lock entries. Its width, title, button flags
  // and back color still decode in its own order.
  Window w;
  _SetProperties(w, window);
  EXPECT_EQ(w.Width(), 768);
  EXPECT_EQ(w.Height(), 628);
  EXPECT_EQ(w.Title(), "Zentaplot - v");
  EXPECT_FALSE(w.MaximizeButton());
  EXPECT_EQ(w.BackColor(), 0xFFFFFFu);
}
