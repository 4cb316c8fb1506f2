/*
 * Builds one constant design stream per object of the main window, each a call to Stream over
 * typed, named entries (Int, Bool, Text, Rgb, Real, Single, Unit) from zp::design. Window1
 * describes the window itself, and ZT and TabPanel1 sit directly on it with TabPanelIndex 0 and an
 * empty InitialParent. Every other stream names TabPanel1 as InitialParent and carries the
 * TabPanelIndex, 1 to 7, of its section. Streams of one kind repeat the same entry sequence, so a
 * new control is best copied from a sibling of the same kind and then edited value by value. The
 * panel's controls fall inside the panel's rectangle of x 20 to 748 and y 338 to 608, from Top 387
 * down to a lowest bottom edge of 577 (ChartExamples21, 387 + 190).
 */
#pragma once
// Design values of the main window and of its 50 controls, one stream per object, in the
// entry order the designer writes for each kind of object. The encoder turns each table
// into its exact bytes at compile time; nothing here is read or changed at run time.
#include "platform/DesignStream.h"

namespace zp::window1_design {

using namespace zp::design;

// The Index a control carries when it is not a member of a control array.
inline constexpr Integer kNotInArray = -2147483648LL;

// ---- The window itself ----

inline constexpr auto Window1 = Stream(
    Int("Width", 768), Int("Height", 628),
    Int("MinWidth", 64), Int("MinHeight", 64), Int("MaxWidth", 32000), Int("MaxHeight", 32000),
    Int("Frame", 0), Text("Title", "Zentaplot - v"),
    Bool("CloseButton", true), Bool("Resizeable", true), Bool("MaximizeButton", false),
    Bool("MinimizeButton", true), Bool("FullScreenButton", false), Bool("Composite", false),
    Int("MacProcID", 0), Int("Placement", 0), Bool("Visible", true), Bool("LiveResize", true),
    Bool("FullScreen", false), Bool("HasBackColor", false), Rgb("BackColor", 0xFFFFFF),
    Bool("MenuBarVisible", true));

// ---- Directly on the window ----

// An instance of a class of the program's own: entries sorted by name, ignoring case.
inline constexpr auto ZT = Stream(
    Bool("AcceptFocus", false), Bool("AcceptTabs", false), Bool("AutoDeactivate", true),
    Bool("autoScale", false), Bool("autoScaleLegend", true), Bool("autoScaleRules", true),
    Rgb("bgcolor", 0x000000), Rgb("chartColor", 0x000000),
    Int("chartHeight", 100), Int("chartLineWidth", 1), Int("chartType", 1), Int("chartWidth", 100),
    Text("cLegendValues", ""), Bool("DoubleBuffer", false), Bool("Enabled", true),
    Bool("EraseBackground", true), Int("Height", 315), Text("HelpTag", ""), Int("Index", kNotInArray),
    Text("InitialParent", ""), Real("interval", 1.0), Rgb("labelColor", 0x333333),
    Bool("labelSeries", true), Int("labelSeriesLocation", 1), Bool("labelShadow", true),
    Int("labelTextSize", 12), Int("labelValueLocation", 1), Bool("labelValues", true), Int("Left", 20),
    Bool("legendBorder", true), Rgb("legendBorderColor", 0x000000), Int("legendHeight", 20),
    Int("legendLineSpacing", 2), Int("legendLocation", 1), Int("legendNodeSize", 4),
    Int("legendPadding", 2), Bool("legendShow", false), Int("legendTextSize", 12),
    Int("legendWidth", 20), Rgb("lineColor", 0x000000),
    Bool("LockBottom", true), Bool("LockLeft", true), Bool("LockRight", true), Bool("LockTop", true),
    Int("marginBottom", 0), Int("marginLeft", 0), Int("marginRight", 0), Int("marginTop", 10),
    Real("max", 99999.0), Real("min", 100.0), Text("Name", "ZT"), Int("nodeSize", 4),
    Int("nPalette", 1), Int("rules", 0), Int("seriesValueLocation", 2), Bool("seriesValues", false),
    Rgb("shadowColor", 0x000000), Int("shadowSize", 1), Bool("showMargins", false),
    Bool("showZeroValues", true), Int("TabIndex", 0), Int("TabPanelIndex", 0), Bool("TabStop", true),
    Text("title", "Zentaplot Title"), Rgb("titleColor", 0x000000), Text("titleFont", "System"),
    Int("titleTextSize", 16), Int("Top", 21), Bool("Transparent", true),
    Bool("useColoredValues", true), Bool("UseFocusRing", true), Int("valueCount", 0),
    Bool("Visible", true), Int("Width", 728), Real("yscale", 0.0), Int("yzero", 0));

// With Left 20 and Width 728, the panel ends at x 748, which leaves 20 pixels on each side of the
// 768-wide window. Top 338 plus Height 270 ends at 608, 20 above the window's 628, and ZT above it
// ends at 21 + 315 = 336. Every control on tabs 2 and 3 repeats its lock pair of LockTop false and
// LockBottom true. TabDefinition holds seven names split by newline characters, one per tab
// section below.
inline constexpr auto TabPanel1 = Stream(
    Text("Name", "TabPanel1"), Int("Index", kNotInArray),
    Int("Left", 20), Int("Top", 338), Int("Width", 728), Int("Height", 270),
    Bool("LockLeft", true), Bool("LockTop", false), Bool("LockRight", true), Bool("LockBottom", true),
    Int("TabPanelIndex", 0), Int("TabIndex", 25), Bool("TabStop", true),
    Text("TabDefinition", "Chart Examples\nSeries&Values\nAppearance\nFonts\nLabels\nMargins\nLegend"),
    Bool("SmallTabs", false), Int("Value", 0), Bool("Visible", true), Text("HelpTag", ""),
    Bool("AutoDeactivate", true), Bool("Enabled", true),
    Text("TextFont", "System"), Single("TextSize", 0.0f), Unit("TextUnit", 0),
    Bool("Bold", false), Bool("Italic", false), Bool("Underline", false), Text("InitialParent", ""));

// ---- Tab 1, "Chart Examples" ----

// An instance of a class of the program's own: entries sorted by name, ignoring case.
inline constexpr auto ChartExamples21 = Stream(
    Bool("AcceptFocus", false), Bool("AcceptTabs", true), Bool("AutoDeactivate", true),
    Rgb("BackColor", 0xFFFFFF), Bool("Enabled", true), Bool("EraseBackground", true),
    Bool("HasBackColor", false), Int("Height", 190), Text("HelpTag", ""),
    Text("InitialParent", "TabPanel1"), Int("Left", 40),
    Bool("LockBottom", true), Bool("LockLeft", true), Bool("LockRight", true), Bool("LockTop", true),
    Int("TabIndex", 0), Int("TabPanelIndex", 1), Int("Top", 387), Bool("Transparent", true),
    Bool("UseFocusRing", false), Bool("Visible", true), Int("Width", 688));

// ---- Tab 2, "Series&Values" ----

inline constexpr auto lblSeries = Stream(
    Text("Name", "lblSeries"), Int("Index", kNotInArray),
    Int("Left", 109), Int("Top", 408), Int("Width", 266), Int("Height", 20),
    Bool("LockLeft", true), Bool("LockTop", false), Bool("LockRight", false), Bool("LockBottom", true),
    Int("TabPanelIndex", 2), Int("TabIndex", 0),
    Text("Text", "Series Count:"), Int("TextAlign", 0), Rgb("TextColor", 0x333333),
    Bool("Multiline", false), Bool("Enabled", true), Bool("Visible", true), Bool("Selectable", false),
    Bool("Transparent", false), Text("HelpTag", ""), Bool("AutoDeactivate", true),
    Text("TextFont", "System"), Single("TextSize", 14.0f), Unit("TextUnit", 0),
    Bool("Bold", false), Bool("Italic", false), Bool("Underline", false),
    Text("DataSource", ""), Text("DataField", ""), Text("InitialParent", "TabPanel1"));

// The range runs from Minimum 2 to Maximum 26, which is 24 steps of LineStep 1, and Value 5 is
// stored as the starting value. PageStep 20 is close to that whole span. Top 429 sits one pixel
// under lblSeries, which ends at 408 + 20 = 428, and both share Left 109 and Width 266.
inline constexpr auto sldSeriesCount = Stream(
    Text("Name", "sldSeriesCount"), Int("Index", kNotInArray),
    Int("Left", 109), Int("Top", 429), Int("Width", 266), Int("Height", 26),
    Bool("LockLeft", true), Bool("LockTop", false), Bool("LockRight", false), Bool("LockBottom", true),
    Int("TabPanelIndex", 2), Int("TabIndex", 1), Bool("TabStop", true),
    Bool("Enabled", true), Bool("Visible", true), Text("HelpTag", ""), Bool("AutoDeactivate", true),
    Int("Minimum", 2), Int("Value", 5), Int("Maximum", 26), Int("LineStep", 1), Int("PageStep", 20),
    Bool("LiveScroll", false), Int("TickStyle", 0), Text("InitialParent", "TabPanel1"));

// This stream repeats the layout of lblSeries 73 pixels lower (408 to 481), with Width 259 instead
// of 266. Its bottom at 481 + 20 = 501 leaves one pixel before sldValueCount at 502. TextColor
// 0x333333 appears only here and on lblSeries, lblPalette and lblShadow, the same value ZT holds
// for labelColor, and the remaining Text streams use 0x000000.
inline constexpr auto lblValues = Stream(
    Text("Name", "lblValues"), Int("Index", kNotInArray),
    Int("Left", 109), Int("Top", 481), Int("Width", 259), Int("Height", 20),
    Bool("LockLeft", true), Bool("LockTop", false), Bool("LockRight", false), Bool("LockBottom", true),
    Int("TabPanelIndex", 2), Int("TabIndex", 2),
    Text("Text", "Value Count:"), Int("TextAlign", 0), Rgb("TextColor", 0x333333),
    Bool("Multiline", false), Bool("Enabled", true), Bool("Visible", true), Bool("Selectable", false),
    Bool("Transparent", false), Text("HelpTag", ""), Bool("AutoDeactivate", true),
    Text("TextFont", "System"), Single("TextSize", 14.0f), Unit("TextUnit", 0),
    Bool("Bold", false), Bool("Italic", false), Bool("Underline", false),
    Text("DataSource", ""), Text("DataField", ""), Text("InitialParent", "TabPanel1"));

// Every entry apart from Top and TabIndex matches sldSeriesCount: the same 2 to 26 range, Value 5,
// LineStep 1, PageStep 20, LiveScroll false, Left 109 and Width 266. Top 502 is 73 below 429, the
// same offset that separates lblSeries from lblValues, so both pairs keep identical spacing
// between their parts.
inline constexpr auto sldValueCount = Stream(
    Text("Name", "sldValueCount"), Int("Index", kNotInArray),
    Int("Left", 109), Int("Top", 502), Int("Width", 266), Int("Height", 26),
    Bool("LockLeft", true), Bool("LockTop", false), Bool("LockRight", false), Bool("LockBottom", true),
    Int("TabPanelIndex", 2), Int("TabIndex", 3), Bool("TabStop", true),
    Bool("Enabled", true), Bool("Visible", true), Text("HelpTag", ""), Bool("AutoDeactivate", true),
    Int("Minimum", 2), Int("Value", 5), Int("Maximum", 26), Int("LineStep", 1), Int("PageStep", 20),
    Bool("LiveScroll", false), Int("TickStyle", 0), Text("InitialParent", "TabPanel1"));

// ---- Tab 3, "Appearance" ----

inline constexpr auto lblPalette = Stream(
    Text("Name", "lblPalette"), Int("Index", kNotInArray),
    Int("Left", 40), Int("Top", 427), Int("Width", 100), Int("Height", 20),
    Bool("LockLeft", true), Bool("LockTop", false), Bool("LockRight", false), Bool("LockBottom", true),
    Int("TabPanelIndex", 3), Int("TabIndex", 0),
    Text("Text", "Color Palette"), Int("TextAlign", 0), Rgb("TextColor", 0x333333),
    Bool("Multiline", false), Bool("Enabled", true), Bool("Visible", true), Bool("Selectable", false),
    Bool("Transparent", false), Text("HelpTag", ""), Bool("AutoDeactivate", true),
    Text("TextFont", "System"), Single("TextSize", 14.0f), Unit("TextUnit", 0),
    Bool("Bold", false), Bool("Italic", false), Bool("Underline", false),
    Text("DataSource", ""), Text("DataField", ""), Text("InitialParent", "TabPanel1"));

// This shape differs from the Text streams: InitialValue and ListIndex take the place of Text,
// TextAlign, TextColor, Multiline, Selectable and Transparent, and a TabStop entry is present. At
// Left 40 and Width 191 it ends at x 231, 34 pixels before the second column at 265. Top 451
// follows lblPalette, which ends at 427 + 20 = 447.
inline constexpr auto cboPalette = Stream(
    Text("Name", "cboPalette"), Int("Index", kNotInArray),
    Int("Left", 40), Int("Top", 451), Int("Width", 191), Int("Height", 28),
    Bool("LockLeft", true), Bool("LockTop", false), Bool("LockRight", false), Bool("LockBottom", true),
    Int("TabPanelIndex", 3), Int("TabIndex", 1), Bool("TabStop", true), Bool("Enabled", true),
    Text("InitialValue", ""), Int("ListIndex", 0), Bool("Visible", true), Text("HelpTag", ""),
    Bool("AutoDeactivate", true), Text("TextFont", "System"), Single("TextSize", 14.0f),
    Unit("TextUnit", 0), Bool("Bold", false), Bool("Italic", false), Bool("Underline", false),
    Text("DataSource", ""), Text("DataField", ""), Text("InitialParent", "TabPanel1"));

// This stream heads the lower half of the second column at x 265, above sldNodeSize at Top 502,
// and its bottom at 481 + 20 = 501 leaves one pixel. Unlike lblPalette and lblShadow on the same
// tab, it uses TextSize 0.0f and TextColor 0x000000. TabIndex 2 puts it before sldNodeSize (3) and
// chkRules (4), and all three come ahead of lblShadow and sldShadow (5, 6), even though those sit
// higher on screen.
inline constexpr auto lblLineChartNodeSize = Stream(
    Text("Name", "lblLineChartNodeSize"), Int("Index", kNotInArray),
    Int("Left", 265), Int("Top", 481), Int("Width", 191), Int("Height", 20),
    Bool("LockLeft", true), Bool("LockTop", false), Bool("LockRight", false), Bool("LockBottom", true),
    Int("TabPanelIndex", 3), Int("TabIndex", 2),
    Text("Text", "Line Chart :: nodeSize:"), Int("TextAlign", 0), Rgb("TextColor", 0x000000),
    Bool("Multiline", false), Bool("Enabled", true), Bool("Visible", true), Bool("Selectable", false),
    Bool("Transparent", false), Text("HelpTag", ""), Bool("AutoDeactivate", true),
    Text("TextFont", "System"), Single("TextSize", 0.0f), Unit("TextUnit", 0),
    Bool("Bold", false), Bool("Italic", false), Bool("Underline", false),
    Text("DataSource", ""), Text("DataField", ""), Text("InitialParent", "TabPanel1"));

// Minimum 2 to Maximum 20 with LineStep 2 gives (20 − 2) / 2 = 9 line steps across the range.
// Value 4 agrees with the nodeSize 4 in ZT's stream. This is the only stream in the file with
// LiveScroll true, since every other stream that has a LiveScroll entry sets it false.
inline constexpr auto sldNodeSize = Stream(
    Text("Name", "sldNodeSize"), Int("Index", kNotInArray),
    Int("Left", 265), Int("Top", 502), Int("Width", 191), Int("Height", 26),
    Bool("LockLeft", true), Bool("LockTop", false), Bool("LockRight", false), Bool("LockBottom", true),
    Int("TabPanelIndex", 3), Int("TabIndex", 3), Bool("TabStop", true),
    Bool("Enabled", true), Bool("Visible", true), Text("HelpTag", ""), Bool("AutoDeactivate", true),
    Int("Minimum", 2), Int("Value", 4), Int("Maximum", 20), Int("LineStep", 2), Int("PageStep", 20),
    Bool("LiveScroll", true), Int("TickStyle", 0), Text("InitialParent", "TabPanel1"));

// This shape carries Caption, State and Value. In every such stream here, State 0 goes with Value
// false and State 1 with Value true, so the two must change together. Value false agrees with
// rules 0 in ZT. Top 553 plus Height 22 ends at 575, the lowest bottom edge on this tab.
inline constexpr auto chkRules = Stream(
    Text("Name", "chkRules"), Int("Index", kNotInArray),
    Int("Left", 265), Int("Top", 553), Int("Width", 201), Int("Height", 22),
    Bool("LockLeft", true), Bool("LockTop", false), Bool("LockRight", false), Bool("LockBottom", true),
    Int("TabPanelIndex", 3), Int("TabIndex", 4), Bool("TabStop", true), Text("Caption", "Chart Rules"),
    Bool("Enabled", true), Bool("Visible", true), Text("HelpTag", ""), Bool("AutoDeactivate", true),
    Text("TextFont", "System"), Single("TextSize", 0.0f), Unit("TextUnit", 0),
    Bool("Bold", false), Bool("Italic", false), Bool("Underline", false),
    Int("State", 0), Bool("Value", false),
    Text("DataSource", ""), Text("DataField", ""), Text("InitialParent", "TabPanel1"));

// Top 427 and Width 100 match lblPalette, so the two columns of this tab start on one line at x 40
// and x 265. TabIndex 5 follows all three lower controls of this column (2 to 4) rather than
// leading them.
inline constexpr auto lblShadow = Stream(
    Text("Name", "lblShadow"), Int("Index", kNotInArray),
    Int("Left", 265), Int("Top", 427), Int("Width", 100), Int("Height", 20),
    Bool("LockLeft", true), Bool("LockTop", false), Bool("LockRight", false), Bool("LockBottom", true),
    Int("TabPanelIndex", 3), Int("TabIndex", 5),
    Text("Text", "shadowSize:"), Int("TextAlign", 0), Rgb("TextColor", 0x333333),
    Bool("Multiline", false), Bool("Enabled", true), Bool("Visible", true), Bool("Selectable", false),
    Bool("Transparent", false), Text("HelpTag", ""), Bool("AutoDeactivate", true),
    Text("TextFont", "System"), Single("TextSize", 14.0f), Unit("TextUnit", 0),
    Bool("Bold", false), Bool("Italic", false), Bool("Underline", false),
    Text("DataSource", ""), Text("DataField", ""), Text("InitialParent", "TabPanel1"));

// The range runs from 0 to 10 with LineStep 1, and Value 2 is stored. TickStyle 1 appears only
// here, while sldSeriesCount, sldValueCount, sldNodeSize and sldLabelValueLocation use 0. TabIndex
// 6 is the highest on tab 3. Width 191 matches sldNodeSize and cboPalette.
inline constexpr auto sldShadow = Stream(
    Text("Name", "sldShadow"), Int("Index", kNotInArray),
    Int("Left", 265), Int("Top", 446), Int("Width", 191), Int("Height", 26),
    Bool("LockLeft", true), Bool("LockTop", false), Bool("LockRight", false), Bool("LockBottom", true),
    Int("TabPanelIndex", 3), Int("TabIndex", 6), Bool("TabStop", true),
    Bool("Enabled", true), Bool("Visible", true), Text("HelpTag", ""), Bool("AutoDeactivate", true),
    Int("Minimum", 0), Int("Value", 2), Int("Maximum", 10), Int("LineStep", 1), Int("PageStep", 20),
    Bool("LiveScroll", false), Int("TickStyle", 1), Text("InitialParent", "TabPanel1"));

// ---- Tab 4, "Fonts" ----

inline constexpr auto lblLabelTextSize = Stream(
    Text("Name", "lblLabelTextSize"), Int("Index", kNotInArray),
    Int("Left", 143), Int("Top", 460), Int("Width", 241), Int("Height", 20),
    Bool("LockLeft", true), Bool("LockTop", true), Bool("LockRight", false), Bool("LockBottom", false),
    Int("TabPanelIndex", 4), Int("TabIndex", 1),
    Text("Text", "labelTextSize:"), Int("TextAlign", 0), Rgb("TextColor", 0x000000),
    Bool("Multiline", false), Bool("Enabled", true), Bool("Visible", true), Bool("Selectable", false),
    Bool("Transparent", false), Text("HelpTag", ""), Bool("AutoDeactivate", true),
    Text("TextFont", "System"), Single("TextSize", 0.0f), Unit("TextUnit", 0),
    Bool("Bold", false), Bool("Italic", false), Bool("Underline", false),
    Text("DataSource", ""), Text("DataField", ""), Text("InitialParent", "TabPanel1"));

// This is a shorter shape than the Text streams: no text or font entries, AcceptFocus false, and
// InitialParent placed before Visible rather than last. At Left 118 and Width 13 it ends at x 131,
// 12 pixels before lblLabelTextSize at 143, and it shares that stream's Top 460. Tab 4 uses
// LockTop true with LockBottom false, the reverse of tabs 2 and 3.
inline constexpr auto spnLabelFontSize = Stream(
    Text("Name", "spnLabelFontSize"), Int("Index", kNotInArray),
    Int("Left", 118), Int("Top", 460), Int("Width", 13), Int("Height", 23),
    Bool("LockLeft", true), Bool("LockTop", true), Bool("LockRight", false), Bool("LockBottom", false),
    Int("TabPanelIndex", 4), Int("TabIndex", 2), Bool("TabStop", true),
    Text("InitialParent", "TabPanel1"), Bool("Visible", true), Text("HelpTag", ""),
    Bool("AutoDeactivate", true), Bool("Enabled", true), Bool("AcceptFocus", false));

// This stream uses the same x 118 column as spnLabelFontSize, 51 pixels higher at Top 409, beside
// lblTitleTextSize on the same Top. Its TabIndex 3 follows spnLabelFontSize's 2, so on this tab
// the upper pair is numbered after the lower one.
inline constexpr auto spnTitleFontSize = Stream(
    Text("Name", "spnTitleFontSize"), Int("Index", kNotInArray),
    Int("Left", 118), Int("Top", 409), Int("Width", 13), Int("Height", 23),
    Bool("LockLeft", true), Bool("LockTop", true), Bool("LockRight", false), Bool("LockBottom", false),
    Int("TabPanelIndex", 4), Int("TabIndex", 3), Bool("TabStop", true),
    Text("InitialParent", "TabPanel1"), Bool("Visible", true), Text("HelpTag", ""),
    Bool("AutoDeactivate", true), Bool("Enabled", true), Bool("AcceptFocus", false));

// Although declared last, this stream carries TabIndex 0, the lowest on tab 4. Its Left 143 and
// Width 241 match lblLabelTextSize 51 pixels lower, so both end at x 384.
inline constexpr auto lblTitleTextSize = Stream(
    Text("Name", "lblTitleTextSize"), Int("Index", kNotInArray),
    Int("Left", 143), Int("Top", 409), Int("Width", 241), Int("Height", 20),
    Bool("LockLeft", true), Bool("LockTop", true), Bool("LockRight", false), Bool("LockBottom", false),
    Int("TabPanelIndex", 4), Int("TabIndex", 0),
    Text("Text", "titleTextSize:"), Int("TextAlign", 0), Rgb("TextColor", 0x000000),
    Bool("Multiline", false), Bool("Enabled", true), Bool("Visible", true), Bool("Selectable", false),
    Bool("Transparent", false), Text("HelpTag", ""), Bool("AutoDeactivate", true),
    Text("TextFont", "System"), Single("TextSize", 0.0f), Unit("TextUnit", 0),
    Bool("Bold", false), Bool("Italic", false), Bool("Underline", false),
    Text("DataSource", ""), Text("DataField", ""), Text("InitialParent", "TabPanel1"));

// ---- Tab 5, "Labels" ----

inline constexpr auto scrSeriesValueLocation = Stream(
    Text("Name", "scrSeriesValueLocation"), Int("Index", kNotInArray),
    Int("Left", 353), Int("Top", 511), Int("Width", 200), Int("Height", 17),
    Bool("LockLeft", true), Bool("LockTop", false), Bool("LockRight", false), Bool("LockBottom", true),
    Int("TabPanelIndex", 5), Int("TabIndex", 0), Bool("TabStop", true),
    Bool("Enabled", true), Bool("Visible", true), Text("HelpTag", ""), Bool("AutoDeactivate", true),
    Int("Minimum", 1), Int("Value", 1), Int("Maximum", 4), Int("LineStep", 1), Int("PageStep", 20),
    Bool("LiveScroll", false), Bool("AcceptFocus", true), Text("InitialParent", "TabPanel1"));

// Value false with State 0 agrees with seriesValues false in ZT. This stream opens the right-hand
// column of tab 5 at x 353, Top 405, level with chkLabelSeries on the left. Width 123 is shared by
// all four Caption streams on this tab.
inline constexpr auto chkSeriesValues = Stream(
    Text("Name", "chkSeriesValues"), Int("Index", kNotInArray),
    Int("Left", 353), Int("Top", 405), Int("Width", 123), Int("Height", 22),
    Bool("LockLeft", true), Bool("LockTop", false), Bool("LockRight", false), Bool("LockBottom", true),
    Int("TabPanelIndex", 5), Int("TabIndex", 1), Bool("TabStop", true), Text("Caption", "Series Values"),
    Bool("Enabled", true), Bool("Visible", true), Text("HelpTag", ""), Bool("AutoDeactivate", true),
    Text("TextFont", "System"), Single("TextSize", 0.0f), Unit("TextUnit", 0),
    Bool("Bold", false), Bool("Italic", false), Bool("Underline", false),
    Int("State", 0), Bool("Value", false),
    Text("DataSource", ""), Text("DataField", ""), Text("InitialParent", "TabPanel1"));

// TextUnit 4 appears here and on chkLabelValues, against 0 on every other Caption stream, while
// TextSize stays 0.0f on all of them. The left column at x 76 stacks chkLabelSeries (405),
// chkLabelValues (431) and chkLabelShadow (457) 26 apart; each is 22 high, leaving 4 pixels
// between them. Value true agrees with labelSeries true in ZT.
inline constexpr auto chkLabelSeries = Stream(
    Text("Name", "chkLabelSeries"), Int("Index", kNotInArray),
    Int("Left", 76), Int("Top", 405), Int("Width", 123), Int("Height", 22),
    Bool("LockLeft", true), Bool("LockTop", false), Bool("LockRight", false), Bool("LockBottom", true),
    Int("TabPanelIndex", 5), Int("TabIndex", 3), Bool("TabStop", true), Text("Caption", "Label Series"),
    Bool("Enabled", true), Bool("Visible", true), Text("HelpTag", ""), Bool("AutoDeactivate", true),
    Text("TextFont", "System"), Single("TextSize", 0.0f), Unit("TextUnit", 4),
    Bool("Bold", false), Bool("Italic", false), Bool("Underline", false),
    Int("State", 1), Bool("Value", true),
    Text("DataSource", ""), Text("DataField", ""), Text("InitialParent", "TabPanel1"));

// This is the lowest of the three Caption streams at x 76, at Top 457, yet it carries TabIndex 4,
// between chkLabelSeries (3) and chkLabelValues (5), so TabIndex order here is not top-to-bottom
// order. Value true agrees with labelShadow true in ZT.
inline constexpr auto chkLabelShadow = Stream(
    Text("Name", "chkLabelShadow"), Int("Index", kNotInArray),
    Int("Left", 76), Int("Top", 457), Int("Width", 123), Int("Height", 22),
    Bool("LockLeft", true), Bool("LockTop", false), Bool("LockRight", false), Bool("LockBottom", true),
    Int("TabPanelIndex", 5), Int("TabIndex", 4), Bool("TabStop", true), Text("Caption", "Label Shadow"),
    Bool("Enabled", true), Bool("Visible", true), Text("HelpTag", ""), Bool("AutoDeactivate", true),
    Text("TextFont", "System"), Single("TextSize", 0.0f), Unit("TextUnit", 0),
    Bool("Bold", false), Bool("Italic", false), Bool("Underline", false),
    Int("State", 1), Bool("Value", true),
    Text("DataSource", ""), Text("DataField", ""), Text("InitialParent", "TabPanel1"));

// This stream shares TextUnit 4 with chkLabelSeries. Its bottom at 431 + 22 = 453 leaves 4 pixels
// above chkLabelShadow. TabIndex 5 is the highest of the three Caption streams in the left column.
// Value true agrees with labelValues true in ZT.
inline constexpr auto chkLabelValues = Stream(
    Text("Name", "chkLabelValues"), Int("Index", kNotInArray),
    Int("Left", 76), Int("Top", 431), Int("Width", 123), Int("Height", 22),
    Bool("LockLeft", true), Bool("LockTop", false), Bool("LockRight", false), Bool("LockBottom", true),
    Int("TabPanelIndex", 5), Int("TabIndex", 5), Bool("TabStop", true), Text("Caption", "Label Values"),
    Bool("Enabled", true), Bool("Visible", true), Text("HelpTag", ""), Bool("AutoDeactivate", true),
    Text("TextFont", "System"), Single("TextSize", 0.0f), Unit("TextUnit", 4),
    Bool("Bold", false), Bool("Italic", false), Bool("Underline", false),
    Int("State", 1), Bool("Value", true),
    Text("DataSource", ""), Text("DataField", ""), Text("InitialParent", "TabPanel1"));

// This shape has Minimum and Maximum like the TickStyle streams, but with AcceptFocus true in
// place of TickStyle, a shape shared only with scrSeriesValueLocation. The range 1 to 4 with
// LineStep 1 holds four values, and Value 1 is stored. Left 355 is two pixels right of the 353
// used by the rest of the column. Top 465 sits below lblSeriesLabelLocation, which ends at 439 +
// 20 = 459.
inline constexpr auto ScrSeriesLabelLocation = Stream(
    Text("Name", "ScrSeriesLabelLocation"), Int("Index", kNotInArray),
    Int("Left", 355), Int("Top", 465), Int("Width", 200), Int("Height", 17),
    Bool("LockLeft", true), Bool("LockTop", false), Bool("LockRight", false), Bool("LockBottom", true),
    Int("TabPanelIndex", 5), Int("TabIndex", 2), Bool("TabStop", true),
    Bool("Enabled", true), Bool("Visible", true), Text("HelpTag", ""), Bool("AutoDeactivate", true),
    Int("Minimum", 1), Int("Value", 1), Int("Maximum", 4), Int("LineStep", 1), Int("PageStep", 20),
    Bool("LiveScroll", false), Bool("AcceptFocus", true), Text("InitialParent", "TabPanel1"));

// This is one of two Text streams on tab 5 with LockTop true and LockBottom false, while the
// Caption and Minimum/Maximum streams there mostly use the reverse pair. TabIndex 7 comes after
// the 0 to 5 of the controls above. Width 202 ends at x 555, the same right edge as
// ScrSeriesLabelLocation (355 + 200).
inline constexpr auto lblSeriesLabelLocation = Stream(
    Text("Name", "lblSeriesLabelLocation"), Int("Index", kNotInArray),
    Int("Left", 353), Int("Top", 439), Int("Width", 202), Int("Height", 20),
    Bool("LockLeft", true), Bool("LockTop", true), Bool("LockRight", false), Bool("LockBottom", false),
    Int("TabPanelIndex", 5), Int("TabIndex", 7),
    Text("Text", "Series Label Loc:"), Int("TextAlign", 0), Rgb("TextColor", 0x000000),
    Bool("Multiline", false), Bool("Enabled", true), Bool("Visible", true), Bool("Selectable", false),
    Bool("Transparent", false), Text("HelpTag", ""), Bool("AutoDeactivate", true),
    Text("TextFont", "System"), Single("TextSize", 0.0f), Unit("TextUnit", 0),
    Bool("Bold", false), Bool("Italic", false), Bool("Underline", false),
    Text("DataSource", ""), Text("DataField", ""), Text("InitialParent", "TabPanel1"));

// This is the only Text stream in the file with Transparent true. At Top 491 it sits below
// chkLabelShadow, which ends at 479. Its bottom at 491 + 20 = 511 is exactly the Top of
// sldLabelValueLocation beneath it.
inline constexpr auto lbllabelValueLocation = Stream(
    Text("Name", "lbllabelValueLocation"), Int("Index", kNotInArray),
    Int("Left", 76), Int("Top", 491), Int("Width", 209), Int("Height", 20),
    Bool("LockLeft", true), Bool("LockTop", true), Bool("LockRight", false), Bool("LockBottom", false),
    Int("TabPanelIndex", 5), Int("TabIndex", 8),
    Text("Text", "labelValueLocation:"), Int("TextAlign", 0), Rgb("TextColor", 0x000000),
    Bool("Multiline", false), Bool("Enabled", true), Bool("Visible", true), Bool("Selectable", false),
    Bool("Transparent", true), Text("HelpTag", ""), Bool("AutoDeactivate", true),
    Text("TextFont", "System"), Single("TextSize", 0.0f), Unit("TextUnit", 0),
    Bool("Bold", false), Bool("Italic", false), Bool("Underline", false),
    Text("DataSource", ""), Text("DataField", ""), Text("InitialParent", "TabPanel1"));

// The range 1 to 3 with LineStep 1 holds three values, and Value 1 agrees with labelValueLocation
// 1 in ZT. Width 146 and Height 24 differ from the 266 or 191 by 26 used by the other TickStyle
// streams. This stream follows its Text neighbour in using LockTop true and LockBottom false.
inline constexpr auto sldLabelValueLocation = Stream(
    Text("Name", "sldLabelValueLocation"), Int("Index", kNotInArray),
    Int("Left", 76), Int("Top", 511), Int("Width", 146), Int("Height", 24),
    Bool("LockLeft", true), Bool("LockTop", true), Bool("LockRight", false), Bool("LockBottom", false),
    Int("TabPanelIndex", 5), Int("TabIndex", 9), Bool("TabStop", true),
    Bool("Enabled", true), Bool("Visible", true), Text("HelpTag", ""), Bool("AutoDeactivate", true),
    Int("Minimum", 1), Int("Value", 1), Int("Maximum", 3), Int("LineStep", 1), Int("PageStep", 20),
    Bool("LiveScroll", false), Int("TickStyle", 0), Text("InitialParent", "TabPanel1"));

// ---- Tab 6, "Margins" ----

inline constexpr auto lblMarginTop = Stream(
    Text("Name", "lblMarginTop"), Int("Index", kNotInArray),
    Int("Left", 88), Int("Top", 399), Int("Width", 236), Int("Height", 20),
    Bool("LockLeft", true), Bool("LockTop", true), Bool("LockRight", false), Bool("LockBottom", false),
    Int("TabPanelIndex", 6), Int("TabIndex", 1),
    Text("Text", "marginTop:"), Int("TextAlign", 0), Rgb("TextColor", 0x000000),
    Bool("Multiline", false), Bool("Enabled", true), Bool("Visible", true), Bool("Selectable", false),
    Bool("Transparent", false), Text("HelpTag", ""), Bool("AutoDeactivate", true),
    Text("TextFont", "System"), Single("TextSize", 0.0f), Unit("TextUnit", 0),
    Bool("Bold", false), Bool("Italic", false), Bool("Underline", false),
    Text("DataSource", ""), Text("DataField", ""), Text("InitialParent", "TabPanel1"));

// This stream opens the right column of tab 6: spnMarginLeft at x 420 with Width 14 ends at 434,
// leaving 5 pixels before this stream's Left 439. Top 402 is three below spnMarginLeft's 399,
// while lblMarginRight in the same column shares Top 427 with spnMarginRight.
inline constexpr auto lblMarginLeft = Stream(
    Text("Name", "lblMarginLeft"), Int("Index", kNotInArray),
    Int("Left", 439), Int("Top", 402), Int("Width", 185), Int("Height", 20),
    Bool("LockLeft", true), Bool("LockTop", true), Bool("LockRight", false), Bool("LockBottom", false),
    Int("TabPanelIndex", 6), Int("TabIndex", 3),
    Text("Text", "marginLeft:"), Int("TextAlign", 0), Rgb("TextColor", 0x000000),
    Bool("Multiline", false), Bool("Enabled", true), Bool("Visible", true), Bool("Selectable", false),
    Bool("Transparent", false), Text("HelpTag", ""), Bool("AutoDeactivate", true),
    Text("TextFont", "System"), Single("TextSize", 0.0f), Unit("TextUnit", 0),
    Bool("Bold", false), Bool("Italic", false), Bool("Underline", false),
    Text("DataSource", ""), Text("DataField", ""), Text("InitialParent", "TabPanel1"));

// Left 86 is two less than lblMarginTop's 88, so this stream starts 3 pixels after
// spnMarginBottom's right edge (69 + 14 = 83) rather than 5. On this tab the Text streams take
// TabIndex 1 and 3 to 7, and the four 14-wide streams take 8 to 11.
inline constexpr auto lblMarginBottom = Stream(
    Text("Name", "lblMarginBottom"), Int("Index", kNotInArray),
    Int("Left", 86), Int("Top", 427), Int("Width", 201), Int("Height", 20),
    Bool("LockLeft", true), Bool("LockTop", true), Bool("LockRight", false), Bool("LockBottom", false),
    Int("TabPanelIndex", 6), Int("TabIndex", 4),
    Text("Text", "marginBottom:"), Int("TextAlign", 0), Rgb("TextColor", 0x000000),
    Bool("Multiline", false), Bool("Enabled", true), Bool("Visible", true), Bool("Selectable", false),
    Bool("Transparent", false), Text("HelpTag", ""), Bool("AutoDeactivate", true),
    Text("TextFont", "System"), Single("TextSize", 0.0f), Unit("TextUnit", 0),
    Bool("Bold", false), Bool("Italic", false), Bool("Underline", false),
    Text("DataSource", ""), Text("DataField", ""), Text("InitialParent", "TabPanel1"));

// Top 427 is level with lblMarginBottom, which completes a two-by-two grid of rows at 399/402 and
// 427 across the columns at x 69 and x 420. Width 211 ends at x 650.
inline constexpr auto lblMarginRight = Stream(
    Text("Name", "lblMarginRight"), Int("Index", kNotInArray),
    Int("Left", 439), Int("Top", 427), Int("Width", 211), Int("Height", 20),
    Bool("LockLeft", true), Bool("LockTop", true), Bool("LockRight", false), Bool("LockBottom", false),
    Int("TabPanelIndex", 6), Int("TabIndex", 5),
    Text("Text", "marginRight:"), Int("TextAlign", 0), Rgb("TextColor", 0x000000),
    Bool("Multiline", false), Bool("Enabled", true), Bool("Visible", true), Bool("Selectable", false),
    Bool("Transparent", false), Text("HelpTag", ""), Bool("AutoDeactivate", true),
    Text("TextFont", "System"), Single("TextSize", 0.0f), Unit("TextUnit", 0),
    Bool("Bold", false), Bool("Italic", false), Bool("Underline", false),
    Text("DataSource", ""), Text("DataField", ""), Text("InitialParent", "TabPanel1"));

// This stream starts at x 69, the column of the 14-wide streams above, but nothing sits beside it
// on its Top 460 row. Width 193 ends at x 262. It and lblChartHeight, 25 lower, carry TabIndex 6
// and 7, ahead of the 8 to 11 of the 14-wide streams.
inline constexpr auto lblChartWidth = Stream(
    Text("Name", "lblChartWidth"), Int("Index", kNotInArray),
    Int("Left", 69), Int("Top", 460), Int("Width", 193), Int("Height", 20),
    Bool("LockLeft", true), Bool("LockTop", true), Bool("LockRight", false), Bool("LockBottom", false),
    Int("TabPanelIndex", 6), Int("TabIndex", 6),
    Text("Text", "chartWidth:"), Int("TextAlign", 0), Rgb("TextColor", 0x000000),
    Bool("Multiline", false), Bool("Enabled", true), Bool("Visible", true), Bool("Selectable", false),
    Bool("Transparent", false), Text("HelpTag", ""), Bool("AutoDeactivate", true),
    Text("TextFont", "System"), Single("TextSize", 0.0f), Unit("TextUnit", 0),
    Bool("Bold", false), Bool("Italic", false), Bool("Underline", false),
    Text("DataSource", ""), Text("DataField", ""), Text("InitialParent", "TabPanel1"));

// Width 14 is used here and on the other three streams of this shape on tab 6, against 13 on tabs
// 4 and 7. Spanning x 69 to 83, this stream ends 5 pixels before lblMarginTop and shares its Top
// 399. TabIndex 8 is the first of the four, all numbered after every Text stream on the tab.
inline constexpr auto spnMarginTop = Stream(
    Text("Name", "spnMarginTop"), Int("Index", kNotInArray),
    Int("Left", 69), Int("Top", 399), Int("Width", 14), Int("Height", 23),
    Bool("LockLeft", true), Bool("LockTop", true), Bool("LockRight", false), Bool("LockBottom", false),
    Int("TabPanelIndex", 6), Int("TabIndex", 8), Bool("TabStop", true),
    Text("InitialParent", "TabPanel1"), Bool("Visible", true), Text("HelpTag", ""),
    Bool("AutoDeactivate", true), Bool("Enabled", true), Bool("AcceptFocus", false));

// At x 420 to 434 and Top 399, this stream is level with spnMarginTop and 351 pixels to its right,
// which sets the second column of the tab. TabIndex 9 follows spnMarginTop.
inline constexpr auto spnMarginLeft = Stream(
    Text("Name", "spnMarginLeft"), Int("Index", kNotInArray),
    Int("Left", 420), Int("Top", 399), Int("Width", 14), Int("Height", 23),
    Bool("LockLeft", true), Bool("LockTop", true), Bool("LockRight", false), Bool("LockBottom", false),
    Int("TabPanelIndex", 6), Int("TabIndex", 9), Bool("TabStop", true),
    Text("InitialParent", "TabPanel1"), Bool("Visible", true), Text("HelpTag", ""),
    Bool("AutoDeactivate", true), Bool("Enabled", true), Bool("AcceptFocus", false));

// Top 427 is 28 below spnMarginTop's 399, matching the 427 row of lblMarginBottom and
// lblMarginRight. The stream ends at 427 + 23 = 450, 10 pixels above lblChartWidth at 460.
inline constexpr auto spnMarginBottom = Stream(
    Text("Name", "spnMarginBottom"), Int("Index", kNotInArray),
    Int("Left", 69), Int("Top", 427), Int("Width", 14), Int("Height", 23),
    Bool("LockLeft", true), Bool("LockTop", true), Bool("LockRight", false), Bool("LockBottom", false),
    Int("TabPanelIndex", 6), Int("TabIndex", 10), Bool("TabStop", true),
    Text("InitialParent", "TabPanel1"), Bool("Visible", true), Text("HelpTag", ""),
    Bool("AutoDeactivate", true), Bool("Enabled", true), Bool("AcceptFocus", false));

// This stream completes the grid at x 420, Top 427, with lblMarginRight 5 pixels to its right at
// 439. TabIndex 11 is the last before chkShowMargins at 12.
inline constexpr auto spnMarginRight = Stream(
    Text("Name", "spnMarginRight"), Int("Index", kNotInArray),
    Int("Left", 420), Int("Top", 427), Int("Width", 14), Int("Height", 23),
    Bool("LockLeft", true), Bool("LockTop", true), Bool("LockRight", false), Bool("LockBottom", false),
    Int("TabPanelIndex", 6), Int("TabIndex", 11), Bool("TabStop", true),
    Text("InitialParent", "TabPanel1"), Bool("Visible", true), Text("HelpTag", ""),
    Bool("AutoDeactivate", true), Bool("Enabled", true), Bool("AcceptFocus", false));

// This is the only stream in the file with TextUnit 1, and it pairs that with TextSize 14.0f,
// whereas lblChartWidth above uses 0.0f and TextUnit 0. Its bottom at 485 + 20 = 505 leaves 23
// pixels above chkShowMargins.
inline constexpr auto lblChartHeight = Stream(
    Text("Name", "lblChartHeight"), Int("Index", kNotInArray),
    Int("Left", 69), Int("Top", 485), Int("Width", 204), Int("Height", 20),
    Bool("LockLeft", true), Bool("LockTop", true), Bool("LockRight", false), Bool("LockBottom", false),
    Int("TabPanelIndex", 6), Int("TabIndex", 7),
    Text("Text", "chartHeight:"), Int("TextAlign", 0), Rgb("TextColor", 0x000000),
    Bool("Multiline", false), Bool("Enabled", true), Bool("Visible", true), Bool("Selectable", false),
    Bool("Transparent", false), Text("HelpTag", ""), Bool("AutoDeactivate", true),
    Text("TextFont", "System"), Single("TextSize", 14.0f), Unit("TextUnit", 1),
    Bool("Bold", false), Bool("Italic", false), Bool("Underline", false),
    Text("DataSource", ""), Text("DataField", ""), Text("InitialParent", "TabPanel1"));

// Value false with State 0 agrees with showMargins false in ZT. Top 528 plus Height 22 ends at
// 550, the lowest edge on tab 6, and TabIndex 12 is that tab's highest. Width 130 starts in the x
// 69 column shared by the left-hand streams.
inline constexpr auto chkShowMargins = Stream(
    Text("Name", "chkShowMargins"), Int("Index", kNotInArray),
    Int("Left", 69), Int("Top", 528), Int("Width", 130), Int("Height", 22),
    Bool("LockLeft", true), Bool("LockTop", true), Bool("LockRight", false), Bool("LockBottom", false),
    Int("TabPanelIndex", 6), Int("TabIndex", 12), Bool("TabStop", true), Text("Caption", "showMargins"),
    Bool("Enabled", true), Bool("Visible", true), Text("HelpTag", ""), Bool("AutoDeactivate", true),
    Text("TextFont", "System"), Single("TextSize", 0.0f), Unit("TextUnit", 0),
    Bool("Bold", false), Bool("Italic", false), Bool("Underline", false),
    Int("State", 0), Bool("Value", false),
    Text("DataSource", ""), Text("DataField", ""), Text("InitialParent", "TabPanel1"));

// ---- Tab 7, "Legend" ----

inline constexpr auto chkShowLegend = Stream(
    Text("Name", "chkShowLegend"), Int("Index", kNotInArray),
    Int("Left", 40), Int("Top", 395), Int("Width", 237), Int("Height", 22),
    Bool("LockLeft", true), Bool("LockTop", true), Bool("LockRight", false), Bool("LockBottom", false),
    Int("TabPanelIndex", 7), Int("TabIndex", 0), Bool("TabStop", true), Text("Caption", "legendShow"),
    Bool("Enabled", true), Bool("Visible", true), Text("HelpTag", ""), Bool("AutoDeactivate", true),
    Text("TextFont", "System"), Single("TextSize", 0.0f), Unit("TextUnit", 0),
    Bool("Bold", false), Bool("Italic", false), Bool("Underline", false),
    Int("State", 1), Bool("Value", true),
    Text("DataSource", ""), Text("DataField", ""), Text("InitialParent", "TabPanel1"));

// On tab 7 each Text stream takes an even TabIndex from 2 to 10, and the 13-wide stream to its
// left takes the next odd one, so TabIndex order alternates between the two. spnLegendNodeSize
// spans x 81 to 94, leaving 12 pixels before this stream's Left 106, and both use Top 429.
inline constexpr auto lblLegendNodeSize = Stream(
    Text("Name", "lblLegendNodeSize"), Int("Index", kNotInArray),
    Int("Left", 106), Int("Top", 429), Int("Width", 207), Int("Height", 20),
    Bool("LockLeft", true), Bool("LockTop", true), Bool("LockRight", false), Bool("LockBottom", false),
    Int("TabPanelIndex", 7), Int("TabIndex", 2),
    Text("Text", "legendNodeSize:"), Int("TextAlign", 0), Rgb("TextColor", 0x000000),
    Bool("Multiline", false), Bool("Enabled", true), Bool("Visible", true), Bool("Selectable", false),
    Bool("Transparent", false), Text("HelpTag", ""), Bool("AutoDeactivate", true),
    Text("TextFont", "System"), Single("TextSize", 0.0f), Unit("TextUnit", 0),
    Bool("Bold", false), Bool("Italic", false), Bool("Underline", false),
    Text("DataSource", ""), Text("DataField", ""), Text("InitialParent", "TabPanel1"));

// The four streams of this shape in the x 81 column share Left, Width 13 and Height 23 and differ
// only in Top (429, 461, 496, 528) and TabIndex. Their row gaps are 32, 35 and 32.
inline constexpr auto spnLegendNodeSize = Stream(
    Text("Name", "spnLegendNodeSize"), Int("Index", kNotInArray),
    Int("Left", 81), Int("Top", 429), Int("Width", 13), Int("Height", 23),
    Bool("LockLeft", true), Bool("LockTop", true), Bool("LockRight", false), Bool("LockBottom", false),
    Int("TabPanelIndex", 7), Int("TabIndex", 3), Bool("TabStop", true),
    Text("InitialParent", "TabPanel1"), Bool("Visible", true), Text("HelpTag", ""),
    Bool("AutoDeactivate", true), Bool("Enabled", true), Bool("AcceptFocus", false));

// This is the second row at Top 461. Width 207 is shared by all four Text streams of the left
// column, each ending at x 313.
inline constexpr auto lblLegendPadding = Stream(
    Text("Name", "lblLegendPadding"), Int("Index", kNotInArray),
    Int("Left", 106), Int("Top", 461), Int("Width", 207), Int("Height", 20),
    Bool("LockLeft", true), Bool("LockTop", true), Bool("LockRight", false), Bool("LockBottom", false),
    Int("TabPanelIndex", 7), Int("TabIndex", 4),
    Text("Text", "legendPadding:"), Int("TextAlign", 0), Rgb("TextColor", 0x000000),
    Bool("Multiline", false), Bool("Enabled", true), Bool("Visible", true), Bool("Selectable", false),
    Bool("Transparent", false), Text("HelpTag", ""), Bool("AutoDeactivate", true),
    Text("TextFont", "System"), Single("TextSize", 0.0f), Unit("TextUnit", 0),
    Bool("Bold", false), Bool("Italic", false), Bool("Underline", false),
    Text("DataSource", ""), Text("DataField", ""), Text("InitialParent", "TabPanel1"));

// TabIndex 5 follows lblLegendPadding's 4. The bottom at 461 + 23 = 484 leaves 12 pixels before
// the next row at 496.
inline constexpr auto spnLegendPadding = Stream(
    Text("Name", "spnLegendPadding"), Int("Index", kNotInArray),
    Int("Left", 81), Int("Top", 461), Int("Width", 13), Int("Height", 23),
    Bool("LockLeft", true), Bool("LockTop", true), Bool("LockRight", false), Bool("LockBottom", false),
    Int("TabPanelIndex", 7), Int("TabIndex", 5), Bool("TabStop", true),
    Text("InitialParent", "TabPanel1"), Bool("Visible", true), Text("HelpTag", ""),
    Bool("AutoDeactivate", true), Bool("Enabled", true), Bool("AcceptFocus", false));

// Top 496 is 35 below the row above, three more than the 32 between the other rows of this column.
// TabIndex 6 keeps the even numbering of the Text streams.
inline constexpr auto lblLegendLineSpacing = Stream(
    Text("Name", "lblLegendLineSpacing"), Int("Index", kNotInArray),
    Int("Left", 106), Int("Top", 496), Int("Width", 207), Int("Height", 20),
    Bool("LockLeft", true), Bool("LockTop", true), Bool("LockRight", false), Bool("LockBottom", false),
    Int("TabPanelIndex", 7), Int("TabIndex", 6),
    Text("Text", "legendLineSpacing:"), Int("TextAlign", 0), Rgb("TextColor", 0x000000),
    Bool("Multiline", false), Bool("Enabled", true), Bool("Visible", true), Bool("Selectable", false),
    Bool("Transparent", false), Text("HelpTag", ""), Bool("AutoDeactivate", true),
    Text("TextFont", "System"), Single("TextSize", 0.0f), Unit("TextUnit", 0),
    Bool("Bold", false), Bool("Italic", false), Bool("Underline", false),
    Text("DataSource", ""), Text("DataField", ""), Text("InitialParent", "TabPanel1"));

// TabIndex 7 follows lblLegendLineSpacing. The bottom at 496 + 23 = 519 leaves nine pixels before
// the last row at 528.
inline constexpr auto spnLegendLineSpacing = Stream(
    Text("Name", "spnLegendLineSpacing"), Int("Index", kNotInArray),
    Int("Left", 81), Int("Top", 496), Int("Width", 13), Int("Height", 23),
    Bool("LockLeft", true), Bool("LockTop", true), Bool("LockRight", false), Bool("LockBottom", false),
    Int("TabPanelIndex", 7), Int("TabIndex", 7), Bool("TabStop", true),
    Text("InitialParent", "TabPanel1"), Bool("Visible", true), Text("HelpTag", ""),
    Bool("AutoDeactivate", true), Bool("Enabled", true), Bool("AcceptFocus", false));

// This is the last row of the left column at Top 528, ending at 548. TabIndex 8 is the final even
// value before the right column starts at 10.
inline constexpr auto lblLegendTextSize = Stream(
    Text("Name", "lblLegendTextSize"), Int("Index", kNotInArray),
    Int("Left", 106), Int("Top", 528), Int("Width", 207), Int("Height", 20),
    Bool("LockLeft", true), Bool("LockTop", true), Bool("LockRight", false), Bool("LockBottom", false),
    Int("TabPanelIndex", 7), Int("TabIndex", 8),
    Text("Text", "legendTextSize:"), Int("TextAlign", 0), Rgb("TextColor", 0x000000),
    Bool("Multiline", false), Bool("Enabled", true), Bool("Visible", true), Bool("Selectable", false),
    Bool("Transparent", false), Text("HelpTag", ""), Bool("AutoDeactivate", true),
    Text("TextFont", "System"), Single("TextSize", 0.0f), Unit("TextUnit", 0),
    Bool("Bold", false), Bool("Italic", false), Bool("Underline", false),
    Text("DataSource", ""), Text("DataField", ""), Text("InitialParent", "TabPanel1"));

// The bottom edge at 528 + 23 = 551 is the lowest on tab 7. TabIndex 9 closes the left column, and
// numbering continues at 10 in the right column.
inline constexpr auto spnLegendTextSize = Stream(
    Text("Name", "spnLegendTextSize"), Int("Index", kNotInArray),
    Int("Left", 81), Int("Top", 528), Int("Width", 13), Int("Height", 23),
    Bool("LockLeft", true), Bool("LockTop", true), Bool("LockRight", false), Bool("LockBottom", false),
    Int("TabPanelIndex", 7), Int("TabIndex", 9), Bool("TabStop", true),
    Text("InitialParent", "TabPanel1"), Bool("Visible", true), Text("HelpTag", ""),
    Bool("AutoDeactivate", true), Bool("Enabled", true), Bool("AcceptFocus", false));

// This stream opens the right column on the Top 429 row, level with lblLegendNodeSize.
// spnLegendLocation spans x 343 to 356, leaving the same 12-pixel gap as in the left column before
// Left 368. Width 284 ends at x 652.
inline constexpr auto lblLegendLocation = Stream(
    Text("Name", "lblLegendLocation"), Int("Index", kNotInArray),
    Int("Left", 368), Int("Top", 429), Int("Width", 284), Int("Height", 20),
    Bool("LockLeft", true), Bool("LockTop", true), Bool("LockRight", false), Bool("LockBottom", false),
    Int("TabPanelIndex", 7), Int("TabIndex", 10),
    Text("Text", "legendLocation:"), Int("TextAlign", 0), Rgb("TextColor", 0x000000),
    Bool("Multiline", false), Bool("Enabled", true), Bool("Visible", true), Bool("Selectable", false),
    Bool("Transparent", false), Text("HelpTag", ""), Bool("AutoDeactivate", true),
    Text("TextFont", "System"), Single("TextSize", 0.0f), Unit("TextUnit", 0),
    Bool("Bold", false), Bool("Italic", false), Bool("Underline", false),
    Text("DataSource", ""), Text("DataField", ""), Text("InitialParent", "TabPanel1"));

// This is the only 13-wide stream in the right column. chkLegendBorder below it shares Left 343 at
// Top 495, 66 lower. TabIndex 11 follows lblLegendLocation's 10.
inline constexpr auto spnLegendLocation = Stream(
    Text("Name", "spnLegendLocation"), Int("Index", kNotInArray),
    Int("Left", 343), Int("Top", 429), Int("Width", 13), Int("Height", 23),
    Bool("LockLeft", true), Bool("LockTop", true), Bool("LockRight", false), Bool("LockBottom", false),
    Int("TabPanelIndex", 7), Int("TabIndex", 11), Bool("TabStop", true),
    Text("InitialParent", "TabPanel1"), Bool("Visible", true), Text("HelpTag", ""),
    Bool("AutoDeactivate", true), Bool("Enabled", true), Bool("AcceptFocus", false));

// Value true with State 1 agrees with legendBorder true in ZT. TabIndex 12 is the highest on tab
// 7. Top 495 sits one pixel above the 496 row of the left column.
inline constexpr auto chkLegendBorder = Stream(
    Text("Name", "chkLegendBorder"), Int("Index", kNotInArray),
    Int("Left", 343), Int("Top", 495), Int("Width", 137), Int("Height", 22),
    Bool("LockLeft", true), Bool("LockTop", true), Bool("LockRight", false), Bool("LockBottom", false),
    Int("TabPanelIndex", 7), Int("TabIndex", 12), Bool("TabStop", true), Text("Caption", "legendBorder"),
    Bool("Enabled", true), Bool("Visible", true), Text("HelpTag", ""), Bool("AutoDeactivate", true),
    Text("TextFont", "System"), Single("TextSize", 0.0f), Unit("TextUnit", 0),
    Bool("Bold", false), Bool("Italic", false), Bool("Underline", false),
    Int("State", 1), Bool("Value", true),
    Text("DataSource", ""), Text("DataField", ""), Text("InitialParent", "TabPanel1"));

}  // namespace zp::window1_design
