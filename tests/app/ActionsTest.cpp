// Saving and printing the chart from the example buttons, through the platform's seams: a
// temporary documents folder, a captured message box, an answered printer dialog.
#include <QDate>
#include <QDir>
#include <QImage>

#include "DemoWindow.h"
#include "platform/Clipboard.h"
#include "platform/Date.h"
#include "platform/Printing.h"
#include "support/LocalTime.h"
#include "support/Seams.h"

using namespace zp;
using namespace zp::test;

namespace {

const String kSaved = "Your chart should now be saved in the DOCUMENTS folder: ";

// Each test runs on the opened main window from DemoWindowTest, with its message boxes captured,
// plus a fresh TempDocuments folder in place of the real documents folder, so Files() sees only
// what the test itself saved.
class Actions : public DemoWindowTest {
 protected:
  // Lists only the plain files of the temporary folder, so one extra, missing or differently named
  // file makes the equality checks below fail.
  QStringList Files() const { return QDir(documents.Path()).entryList(QDir::Files); }

  TempDocuments documents;
};

TEST_F(Actions, SaveWritesTodaysPngIntoTheDocumentsFolderAndSaysSo) {
  PressButton("cmdSave");
  // The expected name comes from the real current date, because this test installs no clock seam;
  // the next test pins the date instead.
  const String name = "Zentaplot_" + QDate::currentDate().toString("yyyy-MM-dd").toStdString() + ".png";
  ASSERT_EQ(Files(), QStringList{QString::fromStdString(name)});
  QImage saved(documents.FilePath(QString::fromStdString(name)));
  ASSERT_FALSE(saved.isNull());
  EXPECT_EQ(saved.width(), Chart().Width());
  EXPECT_EQ(saved.height(), Chart().Height());
  EXPECT_EQ(boxes.texts, std::vector<String>{kSaved + name});
}

TEST_F(Actions, SavesOfOneDayShareTheirNameAndTheNextDayGetsItsOwn) {
  std::time_t day = LocalNoon(2031, 12, 31);
  // The clock lambda captures day by reference, so reassigning day below moves the date the save
  // sees without installing a second seam.
  Seam<Date::Clock, &Date::SetClock> clock([&] { return day; });
  PressButton("cmdSave");
  PressButton("cmdSave");
  // Two saves on one day leave a single file under the shared name, yet each save still shows its
  // own message, as the three texts at the end show.
  EXPECT_EQ(Files(), QStringList{"Zentaplot_2031-12-31.png"});
  day = LocalNoon(2032, 1, 1);
  PressButton("cmdSave");
  EXPECT_EQ(Files(), (QStringList{"Zentaplot_2031-12-31.png", "Zentaplot_2032-01-01.png"}));
  EXPECT_EQ(boxes.texts, (std::vector<String>{kSaved + "Zentaplot_2031-12-31.png", kSaved + "Zentaplot_2031-12-31.png",
                                               kSaved + "Zentaplot_2032-01-01.png"}));
}

TEST_F(Actions, AFailedSaveShowsOnlyTheChartsOwnError) {
  UnwritableDocuments unwritable(documents);
  ASSERT_TRUE(unwritable.Made());
  PressButton("cmdSave");
  ASSERT_EQ(boxes.texts.size(), 1u);
  // rfind with a start position of 0 can only match at index 0, so this is a prefix check; the
  // streamed text shows the whole message when it fails.
  EXPECT_EQ(boxes.texts[0].rfind("Cannot save for IO Error: ", 0), 0u) << boxes.texts[0];
}

TEST_F(Actions, PrintDrawsTheChartOnceOnThePrintoutAndSaysNothing) {
  int dialogs = 0;
  // A probe of the chart's size stands in for the printed sheet; its count of finished drawings
  // shows that the chart went onto the sheet exactly once.
  auto sheet = std::make_shared<ProbeSurface>(Chart().Width(), Chart().Height());
  Seam<PrinterDialogHandler, &SetPrinterDialogHandler> printer([&](const Ref<PrinterSetup>&) {
    ++dialogs;
    return sheet;
  });
  PressButton("cmdPrint");
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(sheet->Drawings(), 1);
  EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(Actions, ACancelledPrintShowsNothing) {
  int dialogs = 0;
  Seam<PrinterDialogHandler, &SetPrinterDialogHandler> printer([&](const Ref<PrinterSetup>&) {
    ++dialogs;
    // An empty Graphics reference from the dialog handler is how a cancelled printer dialog
    // reaches the window.
    return Ref<Graphics>();
  });
  // The count is taken before the press, so any drawing a cancelled print caused on the chart's
  // own surface would show as a difference.
  const int drawings = Probe().Drawings();
  PressButton("cmdPrint");
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(Probe().Drawings(), drawings);
  EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(Actions, CopyIsOnlyReachableFromCodeAndThenFillsTheClipboard) {
  std::vector<Ref<Picture>> pasted;
  Seam<ClipboardHandler, &SetClipboardHandler> clipboard([&](const Ref<Picture>& p) { pasted.push_back(p); });
  // Qt ignores a click on a disabled widget, and cmdCopy is disabled by its design, so pressing it
  // must reach no handler; only the direct call below copies.
  PressButton("cmdCopy");
  EXPECT_TRUE(pasted.empty()) << "the button stays disabled";
  EXPECT_TRUE(boxes.texts.empty());

  window->ChartCopy();
  EXPECT_EQ(pasted.size(), 1u);
  EXPECT_EQ(boxes.texts,
            std::vector<String>{"Your chart should be in the Clipboard now.  Try pasting it into another document."});
}

// A main window whose chart accessor answers nil once asked to, as if the chart were gone.
class ChartlessWindow : public zp::Window1 {
 public:
  bool chartGone = false;
  Ref<Zentaplot> ZT() override { return chartGone ? nullptr : Window1::ZT(); }
};

TEST_F(Actions, WithoutAChartEachActionStopsBeforeAnyOutputOrMessage) {
  int clipboardPuts = 0, printerDialogs = 0;
  Seam<ClipboardHandler, &SetClipboardHandler> clipboard([&](const Ref<Picture>&) { ++clipboardPuts; });
  Seam<PrinterDialogHandler, &SetPrinterDialogHandler> printer([&](const Ref<PrinterSetup>&) {
    ++printerDialogs;
    return Ref<Graphics>();
  });
  // The window is constructed before chartGone is set, so its own setup still finds a chart and
  // only the actions below see nil.
  auto chartless = RuntimeNewObject<ChartlessWindow>();
  chartless->Constructor();
  chartless->chartGone = true;
  // Each action is called straight through a pointer to member, not through a button; it must
  // throw before reaching the clipboard, printer dialog, documents folder or a message box, which
  // the checks after the loop confirm.
  for (void (Window1::*action)() : {&Window1::ChartSave, &Window1::ChartCopy, &Window1::ChartPrint})
    EXPECT_THROW((chartless.get()->*action)(), NilObjectException);
  EXPECT_TRUE(Files().isEmpty());
  EXPECT_EQ(clipboardPuts, 0);
  EXPECT_EQ(printerDialogs, 0);
  EXPECT_TRUE(boxes.texts.empty());
}

}  // namespace
