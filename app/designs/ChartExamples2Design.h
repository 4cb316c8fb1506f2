/*
 * Holds the design values of the example container and its eleven push buttons as compile-time
 * streams, one inline constexpr object per control. The buttons sit on a grid of four columns
 * (Left 20, 142, 264, 399) and four rows (Top 14, 62, 110, 154), each button 110 by 36. Apart from
 * name, position, tab index, caption, locks, Enabled and HelpTag, every button stream carries the
 * same entries with the same values. Any change to a value changes the encoded bytes of that
 * object's stream.
 */
#pragma once
// Design values of the example container class and of its eleven push buttons, one stream per
// object, encoded into their exact bytes at compile time. Button positions are in the
// container's own coordinates, for its 542 x 190 design size.
#include "platform/DesignStream.h"

namespace zp::chart_examples2_design {

using namespace zp::design;

// Index given to every button here, named as marking a control outside a control array. It is the
// lowest 32-bit signed value; the LL suffix makes 2147483648 a long long before it is negated.
inline constexpr Integer kNotInArray = -2147483648LL;

// The container sits at 0,0 with no side locked. It is Transparent with HasBackColor false, while
// BackColor still records 0xFFFFFF. It takes tabs but not focus.
inline constexpr auto ChartExamples2 = Stream(
    Int("Width", 542), Int("Height", 190), Text("InitialParent", ""), Int("Left", 0), Int("Top", 0),
    Bool("LockLeft", false), Bool("LockTop", false), Bool("LockRight", false), Bool("LockBottom", false),
    Int("TabPanelIndex", 0), Int("TabIndex", 0), Bool("Visible", true), Bool("Enabled", true),
    Bool("AutoDeactivate", true), Text("HelpTag", ""), Bool("UseFocusRing", false),
    Bool("HasBackColor", false), Rgb("BackColor", 0xFFFFFF), Bool("AcceptFocus", false),
    Bool("AcceptTabs", true), Bool("EraseBackground", true), Bool("Transparent", true));

// Top-left cell of the grid. It locks left and bottom, so when the container's height changes it
// keeps its distance to the bottom edge, here 190 - 14 - 36 = 140, rather than its Top.
inline constexpr auto cmdBar1 = Stream(
    Text("Name", "cmdBar1"), Int("Index", kNotInArray),
    Int("Left", 20), Int("Top", 14), Int("Width", 110), Int("Height", 36),
    Bool("LockLeft", true), Bool("LockTop", false), Bool("LockRight", false), Bool("LockBottom", true),
    Int("TabPanelIndex", 0), Int("TabIndex", 0), Bool("TabStop", true), Text("Caption", "Bar Chart 1"),
    Bool("Default", false), Bool("Cancel", false), Bool("Enabled", true), Bool("Visible", true),
    Text("HelpTag", ""), Bool("AutoDeactivate", true), Int("ButtonStyle", 0),
    Text("TextFont", "System"), Single("TextSize", 14.0f), Unit("TextUnit", 0),
    Bool("Bold", false), Bool("Italic", false), Bool("Underline", false), Text("InitialParent", ""));

// Sits 48 below Bar Chart 1 (62 - 14), leaving a gap of 12 under a 36-high button; its distance to
// the bottom edge is 190 - 62 - 36 = 92.
inline constexpr auto cmdBar2 = Stream(
    Text("Name", "cmdBar2"), Int("Index", kNotInArray),
    Int("Left", 20), Int("Top", 62), Int("Width", 110), Int("Height", 36),
    Bool("LockLeft", true), Bool("LockTop", false), Bool("LockRight", false), Bool("LockBottom", true),
    Int("TabPanelIndex", 0), Int("TabIndex", 1), Bool("TabStop", true), Text("Caption", "Bar Chart 2"),
    Bool("Default", false), Bool("Cancel", false), Bool("Enabled", true), Bool("Visible", true),
    Text("HelpTag", ""), Bool("AutoDeactivate", true), Int("ButtonStyle", 0),
    Text("TextFont", "System"), Single("TextSize", 14.0f), Unit("TextUnit", 0),
    Bool("Bold", false), Bool("Italic", false), Bool("Underline", false), Text("InitialParent", ""));

// Bottom distance 190 - 110 - 36 = 44. Tab index 2 closes the run 0, 1, 2 down the first column;
// Bar Chart 4 beneath it only gets index 10, so tabbing leaves the column here.
inline constexpr auto cmdBar3 = Stream(
    Text("Name", "cmdBar3"), Int("Index", kNotInArray),
    Int("Left", 20), Int("Top", 110), Int("Width", 110), Int("Height", 36),
    Bool("LockLeft", true), Bool("LockTop", false), Bool("LockRight", false), Bool("LockBottom", true),
    Int("TabPanelIndex", 0), Int("TabIndex", 2), Bool("TabStop", true), Text("Caption", "Bar Chart 3"),
    Bool("Default", false), Bool("Cancel", false), Bool("Enabled", true), Bool("Visible", true),
    Text("HelpTag", ""), Bool("AutoDeactivate", true), Int("ButtonStyle", 0),
    Text("TextFont", "System"), Single("TextSize", 14.0f), Unit("TextUnit", 0),
    Bool("Bold", false), Bool("Italic", false), Bool("Underline", false), Text("InitialParent", ""));

// The one button that keeps its distance to the container's top rather than its bottom.
inline constexpr auto cmdPieChart = Stream(
    Text("Name", "cmdPieChart"), Int("Index", kNotInArray),
    Int("Left", 142), Int("Top", 14), Int("Width", 110), Int("Height", 36),
    Bool("LockLeft", true), Bool("LockTop", true), Bool("LockRight", false), Bool("LockBottom", false),
    Int("TabPanelIndex", 0), Int("TabIndex", 3), Bool("TabStop", true), Text("Caption", "Pie Chart"),
    Bool("Default", false), Bool("Cancel", false), Bool("Enabled", true), Bool("Visible", true),
    Text("HelpTag", ""), Bool("AutoDeactivate", true), Int("ButtonStyle", 0),
    Text("TextFont", "System"), Single("TextSize", 14.0f), Unit("TextUnit", 0),
    Bool("Bold", false), Bool("Italic", false), Bool("Underline", false), Text("InitialParent", ""));

// Third column, second row. It has tab index 4, straight after Pie Chart at 3 and before the
// fourth column, while Line Chart 1 above it comes at 9. Columns two and three are 12 apart, like
// the rows: 142 + 110 = 252 and 264 - 252 = 12.
inline constexpr auto cmdLegendOnly = Stream(
    Text("Name", "cmdLegendOnly"), Int("Index", kNotInArray),
    Int("Left", 264), Int("Top", 62), Int("Width", 110), Int("Height", 36),
    Bool("LockLeft", true), Bool("LockTop", false), Bool("LockRight", false), Bool("LockBottom", true),
    Int("TabPanelIndex", 0), Int("TabIndex", 4), Bool("TabStop", true), Text("Caption", "Legend Only"),
    Bool("Default", false), Bool("Cancel", false), Bool("Enabled", true), Bool("Visible", true),
    Text("HelpTag", ""), Bool("AutoDeactivate", true), Int("ButtonStyle", 0),
    Text("TextFont", "System"), Single("TextSize", 14.0f), Unit("TextUnit", 0),
    Bool("Bold", false), Bool("Italic", false), Bool("Underline", false), Text("InitialParent", ""));

// Starts the fourth column at 399, which leaves a gap of 25 to the third column (264 + 110 = 374)
// against 12 between the other columns. Tab indexes 5, 6 and 7 run down this column.
inline constexpr auto cmdSave = Stream(
    Text("Name", "cmdSave"), Int("Index", kNotInArray),
    Int("Left", 399), Int("Top", 14), Int("Width", 110), Int("Height", 36),
    Bool("LockLeft", true), Bool("LockTop", false), Bool("LockRight", false), Bool("LockBottom", true),
    Int("TabPanelIndex", 0), Int("TabIndex", 5), Bool("TabStop", true), Text("Caption", "Save Chart"),
    Bool("Default", false), Bool("Cancel", false), Bool("Enabled", true), Bool("Visible", true),
    Text("HelpTag", "Not yet implemented"), Bool("AutoDeactivate", true), Int("ButtonStyle", 0),
    Text("TextFont", "System"), Single("TextSize", 14.0f), Unit("TextUnit", 0),
    Bool("Bold", false), Bool("Italic", false), Bool("Underline", false), Text("InitialParent", ""));

// Laid out disabled, and nothing enables it.
inline constexpr auto cmdCopy = Stream(
    Text("Name", "cmdCopy"), Int("Index", kNotInArray),
    Int("Left", 399), Int("Top", 62), Int("Width", 110), Int("Height", 36),
    Bool("LockLeft", true), Bool("LockTop", false), Bool("LockRight", false), Bool("LockBottom", true),
    Int("TabPanelIndex", 0), Int("TabIndex", 6), Bool("TabStop", true), Text("Caption", "Copy Chart"),
    Bool("Default", false), Bool("Cancel", false), Bool("Enabled", false), Bool("Visible", true),
    Text("HelpTag", "Not yet implemented"), Bool("AutoDeactivate", true), Int("ButtonStyle", 0),
    Text("TextFont", "System"), Single("TextSize", 14.0f), Unit("TextUnit", 0),
    Bool("Bold", false), Bool("Italic", false), Bool("Underline", false), Text("InitialParent", ""));

// Bottom of the fourth column, which has only three rows, so it ends 44 above the container's
// bottom edge (190 - 146). It comes straight after Copy Chart in tab order even though Copy Chart
// starts disabled.
inline constexpr auto cmdPrint = Stream(
    Text("Name", "cmdPrint"), Int("Index", kNotInArray),
    Int("Left", 399), Int("Top", 110), Int("Width", 110), Int("Height", 36),
    Bool("LockLeft", true), Bool("LockTop", false), Bool("LockRight", false), Bool("LockBottom", true),
    Int("TabPanelIndex", 0), Int("TabIndex", 7), Bool("TabStop", true), Text("Caption", "Print Chart"),
    Bool("Default", false), Bool("Cancel", false), Bool("Enabled", true), Bool("Visible", true),
    Text("HelpTag", ""), Bool("AutoDeactivate", true), Int("ButtonStyle", 0),
    Text("TextFont", "System"), Single("TextSize", 14.0f), Unit("TextUnit", 0),
    Bool("Bold", false), Bool("Italic", false), Bool("Underline", false), Text("InitialParent", ""));

// Second column, second row, under Pie Chart. Unlike Pie Chart it locks to the bottom, so a height
// change moves the two apart. Its tab index 8 comes only after the whole fourth column.
inline constexpr auto cmdStackedBar = Stream(
    Text("Name", "cmdStackedBar"), Int("Index", kNotInArray),
    Int("Left", 142), Int("Top", 62), Int("Width", 110), Int("Height", 36),
    Bool("LockLeft", true), Bool("LockTop", false), Bool("LockRight", false), Bool("LockBottom", true),
    Int("TabPanelIndex", 0), Int("TabIndex", 8), Bool("TabStop", true), Text("Caption", "Stacked Bar"),
    Bool("Default", false), Bool("Cancel", false), Bool("Enabled", true), Bool("Visible", true),
    Text("HelpTag", ""), Bool("AutoDeactivate", true), Int("ButtonStyle", 0),
    Text("TextFont", "System"), Single("TextSize", 14.0f), Unit("TextUnit", 0),
    Bool("Bold", false), Bool("Italic", false), Bool("Underline", false), Text("InitialParent", ""));

// Third column, first row, with tab index 9, later than Legend Only below it at 4. It locks to the
// bottom like its column neighbour, so the two keep their 12-pixel gap when the container's height
// changes.
inline constexpr auto cmdLine1 = Stream(
    Text("Name", "cmdLine1"), Int("Index", kNotInArray),
    Int("Left", 264), Int("Top", 14), Int("Width", 110), Int("Height", 36),
    Bool("LockLeft", true), Bool("LockTop", false), Bool("LockRight", false), Bool("LockBottom", true),
    Int("TabPanelIndex", 0), Int("TabIndex", 9), Bool("TabStop", true), Text("Caption", "Line Chart 1"),
    Bool("Default", false), Bool("Cancel", false), Bool("Enabled", true), Bool("Visible", true),
    Text("HelpTag", ""), Bool("AutoDeactivate", true), Int("ButtonStyle", 0),
    Text("TextFont", "System"), Single("TextSize", 14.0f), Unit("TextUnit", 0),
    Bool("Bold", false), Bool("Italic", false), Bool("Underline", false), Text("InitialParent", ""));

// Its last row step is 44, so it ends exactly on the container's bottom edge (154 + 36 = 190).
inline constexpr auto cmdBar4 = Stream(
    Text("Name", "cmdBar4"), Int("Index", kNotInArray),
    Int("Left", 20), Int("Top", 154), Int("Width", 110), Int("Height", 36),
    Bool("LockLeft", true), Bool("LockTop", false), Bool("LockRight", false), Bool("LockBottom", true),
    Int("TabPanelIndex", 0), Int("TabIndex", 10), Bool("TabStop", true), Text("Caption", "Bar Chart 4"),
    Bool("Default", false), Bool("Cancel", false), Bool("Enabled", true), Bool("Visible", true),
    Text("HelpTag", ""), Bool("AutoDeactivate", true), Int("ButtonStyle", 0),
    Text("TextFont", "System"), Single("TextSize", 14.0f), Unit("TextUnit", 0),
    Bool("Bold", false), Bool("Italic", false), Bool("Underline", false), Text("InitialParent", ""));

}  // namespace zp::chart_examples2_design
