// The chart handed to the clipboard, the printer, a PNG file and a drag, through the platform's
// seams, on the chart's real raster surfaces.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <limits>

#include "chart/Zentaplot.h"
#include "platform/DragItem.h"
#include "platform/Picture.h"
#include "platform/Printing.h"
#include "platform/RecordingGraphics.h"
#include "platform/Screen.h"
#include "platform/detail/CanvasBacking.h"
#include "platform/detail/PictureImage.h"
#include "platform/detail/Printout.h"
#include "support/Capture.h"
#include "support/ScarceMemory.h"
#include "support/Seams.h"

using namespace zp;
using namespace zp::test;

namespace {

// Every saved, copied, printed or dragged image is checked against this size, the chart's own.
constexpr Integer kWidth = 240, kHeight = 120;
constexpr Color kMark = 0x00FF00;
const String kName = "Zentaplot_2024-01-31.png";

// Converting both images to one format without alpha makes a comparison turn on the colours alone,
// whatever format the file, clipboard or picture came back in.
QImage Opaque(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// Each test starts from a chart drawn once on its own surface and kept in drawn, then marked and
// kept in shown; the log is emptied last so that tests see only the lines their outputs write.
class Outputs : public ::testing::Test {
 protected:
  Outputs() {
    chart.Name = "ZT";
    chart.SetWidth(kWidth);
    chart.SetHeight(kHeight);
    chart.Event_Open();
    chart.title = "Sales";
    chart.addSeries("North", "10,20,30");
    chart.addSeries("South", "5,-5,15");
    chart.addLegend("North,South");

    chart.redraw();
    // The reference for every output: what redraw put on the control before the mark.
    drawn = Shown();
    // A mark no drawing of the chart makes: any output that drew on or cleared the control's
    // own surface would change or wipe it.
    chart.Graphics()->ForeColor = kMark;
    // A 5 x 5 square at (120, 60), the middle of the 240 x 120 control.
    chart.Graphics()->FillRect(kWidth / 2, kHeight / 2, 5, 5);
    shown = Shown();
    log.lines.clear();
  }

  // A copy, so later drawing on the control cannot change a kept snapshot; a null image where the
  // chart has no backing surface.
  QImage Shown() {
    const QImage* image = detail::CanvasBackingImage(chart);
    return image ? image->copy() : QImage();
  }
  // Compared with shown, not drawn, so the mark must still be there.
  void ExpectScreenUnchanged() { EXPECT_EQ(Shown(), shown) << "the control's own surface changed"; }

  // Only regular files are listed, so the dot entries never appear.
  QStringList Files() const { return QDir(documents.Path()).entryList(QDir::Files); }

  Zentaplot chart;
  QImage drawn;  // the control after the chart's own drawing
  QImage shown;  // and with the mark
  TempDocuments documents;
  LogCapture log;
  MsgBoxCapture boxes;
};

}  // namespace

// ---- saveChart ----

TEST_F(Outputs, SaveWritesThePngOfTheChartIntoTheDocumentsFolder) {
  // The file must be the folder's only one, at the control's size, and match drawn rather than
  // shown: the save draws a fresh picture instead of copying the screen with its mark.
  ASSERT_TRUE(chart.saveChart(kName));
  ASSERT_EQ(Files(), QStringList{QString::fromStdString(kName)});
  const QImage saved(documents.FilePath(QString::fromStdString(kName)));
  ASSERT_EQ(saved.size(), QSize(kWidth, kHeight));
  EXPECT_EQ(Opaque(saved), Opaque(drawn));
  EXPECT_TRUE(boxes.texts.empty());
  ExpectScreenUnchanged();

  // The same name on the same day replaces the file.
  chart.title = "Sales again";
  // One file remains and its pixels no longer match drawn, so its content is the newly drawn
  // title.
  ASSERT_TRUE(chart.saveChart(kName));
  EXPECT_EQ(Files().size(), 1);
  EXPECT_NE(Opaque(QImage(documents.FilePath(QString::fromStdString(kName)))), Opaque(drawn));
}

// One box is shown, starting with the IO-error prefix and naming the full path of the file in the
// unwritable folder, and the save answers false.
TEST_F(Outputs, SaveIntoAnUnwritableFolderShowsTheIoErrorAndAnswersNotWritten) {
  UnwritableDocuments unwritable(documents);
  ASSERT_TRUE(unwritable.Made());
  const String& folder = unwritable.Path();

  EXPECT_FALSE(chart.saveChart(kName));
  ASSERT_EQ(boxes.texts.size(), 1u);
  const String& text = boxes.texts[0];
  EXPECT_EQ(text.rfind("Cannot save for IO Error: ", 0), 0u) << text;
  EXPECT_NE(text.find(folder + "/" + kName), String::npos) << "the message names the file: " << text;
  ExpectScreenUnchanged();
}

TEST_F(Outputs, SaveToANilFileShowsCannotSave) {
  // Names that are not a bare file name give no file in the documents folder.
  for (const String& name : {String(), String(".."), String("../outside.png"), String("sub/chart.png")}) {
    // Cleared for each name so that each name is checked for exactly one box.
    boxes.texts.clear();
    EXPECT_FALSE(chart.saveChart(name)) << name;
    ASSERT_EQ(boxes.texts.size(), 1u) << name;
    EXPECT_EQ(boxes.texts[0], "Cannot save: no file was given") << name;
  }
  EXPECT_TRUE(Files().isEmpty());
  // The name ../outside.png would land in the folder's parent; nothing of that name may appear
  // there.
  EXPECT_TRUE(QDir(documents.Path() + "/..").entryList({"outside.png"}).isEmpty());
  ExpectScreenUnchanged();
}

TEST_F(Outputs, SaveWithoutADocumentsFolderPassesTheNilToTheCaller) {
  // The documents resolver now answers a nil folder: saveChart lets the NilObjectException out to
  // its caller and shows no box.
  Seam<SpecialFolder::FolderResolver, &SpecialFolder::SetDocumentsResolver> none([] { return Ref<FolderItem>(); });
  EXPECT_THROW(chart.saveChart(kName), NilObjectException);
  EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(Outputs, SaveWithoutPngExportOnlyLogsAfterDrawing) {
  // The export check refuses every format, so PNG export is never available.
  Seam<Picture::ExportCheck, &Picture::SetExportFormatCheck> noExport([](const String&) { return false; });
  struct Made {
    Integer depth;
    std::shared_ptr<RecordingGraphics> surface;
  };
  std::vector<Made> made;
  // Each picture the save makes gets a recording surface, kept with the depth it was asked for, so
  // its drawing calls can be read afterwards.
  Seam<Picture::SurfaceFactory, &Picture::SetSurfaceFactory> recording(
      [&](Integer w, Integer h, Integer depth) -> Ref<Graphics> {
        made.push_back({depth, std::make_shared<RecordingGraphics>(w, h)});
        return made.back().surface;
      });

  EXPECT_FALSE(chart.saveChart(kName));
  EXPECT_TRUE(Files().isEmpty());
  EXPECT_TRUE(boxes.texts.empty());
  ASSERT_FALSE(log.lines.empty());
  // The refusal is logged once and is the last line, while no box is shown and no file written.
  EXPECT_EQ(log.lines.back(), "ZT :: Cannot export as a PNG");
  EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "ZT :: Cannot export as a PNG"), 1);
  // The chart was drawn on its depth-32 picture all the same, frame last.
  const auto saved = std::find_if(made.begin(), made.end(), [](const Made& m) {
    return m.surface->Width() == kWidth && m.surface->Height() == kHeight;
  });
  ASSERT_NE(saved, made.end());
  EXPECT_EQ(saved->depth, 32);
  ASSERT_FALSE(saved->surface->calls.empty());
  // The last call on it is a rectangle over the whole picture, from (0, 0) and 240 x 120.
  const auto& frame = saved->surface->calls.back();
  EXPECT_EQ(frame.op, RecordingGraphics::Op::Rect);
  EXPECT_EQ(std::make_tuple(frame.x, frame.y, frame.w, frame.h), std::make_tuple(0, 0, kWidth, kHeight));
  ExpectScreenUnchanged();
}

TEST_F(Outputs, AChartWithNoSeriesIsStillSavedAsTheEmptyPicture) {
  // With every series removed the save still writes a file.
  chart.clearValues();
  ASSERT_TRUE(chart.saveChart(kName));
  const QImage saved(documents.FilePath(QString::fromStdString(kName)));
  ASSERT_EQ(saved.size(), QSize(kWidth, kHeight));
  // Pixel (120, 60) holds the mark on the screen; in the file it has alpha 0, so nothing was drawn
  // there and the screen was not copied.
  EXPECT_EQ(qAlpha(saved.pixel(kWidth / 2, kHeight / 2)), 0);  // the new picture, untouched
  EXPECT_EQ(log.lines, std::vector<String>{"ZT :: No series found. Not drawing chart."});
  ExpectScreenUnchanged();
}

TEST_F(Outputs, AChartTooLargeToPictureTellsWhyAndKeepsWorking) {
  // One past kLargest, in either direction, is refused as beyond the largest picture; 1 << 31 and
  // the largest Integer test far past it.
  constexpr Integer kLargest = Integer{1} << 20, kMaxInteger = std::numeric_limits<Integer>::max();
  struct Case {
    Integer width, height;
    bool forMemory;  // refused only where the machine cannot spare the pixels
    String reason;
  };
  const Case cases[] = {
      // 40 GB of pixels, more than the machine can spare.
      {100000, 100000, true, NotEnoughMemory(100000, 100000)},
      // Wider or higher than any picture, whatever the memory: one past, and far past.
      {kLargest + 1, kHeight, false, BeyondTheLargestPicture(kLargest + 1, kHeight)},
      {kWidth, kLargest + 1, false, BeyondTheLargestPicture(kWidth, kLargest + 1)},
      {Integer{1} << 31, kHeight, false, BeyondTheLargestPicture(Integer{1} << 31, kHeight)},
      {kWidth, kMaxInteger, false, BeyondTheLargestPicture(kWidth, kMaxInteger)},
  };
  // Records whether the memory case could run here, so the test can report a skip at its end.
  bool memoryCaseRan = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    if (c.forMemory) {
      if (CouldHold(c.width, c.height)) continue;  // this machine could make such a picture
      memoryCaseRan = true;
    }
    chart.SetWidth(c.width);
    chart.SetHeight(c.height);
    // The control keeps each size as set, so any refusal comes from making the picture.
    ASSERT_EQ(chart.Width(), c.width);
    ASSERT_EQ(chart.Height(), c.height);
    boxes.texts.clear();

    // The save shows one box quoting the file's native path and the case's reason, and writes
    // nothing.
    EXPECT_FALSE(chart.saveChart(kName));
    EXPECT_EQ(
        boxes.texts,
        std::vector<String>{"Cannot save for IO Error: Cannot write \"" +
                            QDir::toNativeSeparators(documents.FilePath(QString::fromStdString(kName))).toStdString() +
                            "\": " + c.reason});
    EXPECT_TRUE(Files().isEmpty());

    // Text put on the clipboard first must survive the failed copy unchanged.
    QGuiApplication::clipboard()->setText("copied earlier");
    // copyChart must raise OutOfMemoryException with the case's reason; reaching ADD_FAILURE means
    // it returned instead.
    try {
      chart.copyChart();
      ADD_FAILURE() << "the copy raised nothing";
    } catch (const OutOfMemoryException& e) {
      EXPECT_EQ(e.Message, "Cannot put the picture on the clipboard: " + c.reason);
    }
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "copied earlier");

    int drags = 0;
    {
      // The handler counts drags, and the press must raise rather than hand one over; the block
      // ends the seam before the next case.
      Seam<DragHandler, &SetDragHandler> seam([&](const DragItem&) { ++drags; });
      try {
        chart.Event_MouseDown(10, 10);
        ADD_FAILURE() << "the drag raised nothing";
      } catch (const OutOfMemoryException& e) {
        EXPECT_EQ(e.Message, "Cannot drag the picture: " + c.reason);
      }
    }
    EXPECT_EQ(drags, 0);
  }
  ExpectScreenUnchanged();

  // Back at its size, the chart is drawn, saved, copied and dragged as before.
  chart.SetWidth(kWidth);
  chart.SetHeight(kHeight);
  boxes.texts.clear();
  ASSERT_TRUE(chart.saveChart(kName));
  EXPECT_EQ(Opaque(QImage(documents.FilePath(QString::fromStdString(kName)))), Opaque(drawn));
  chart.copyChart();
  EXPECT_EQ(Opaque(QGuiApplication::clipboard()->image()), Opaque(drawn));
  Ref<Picture> carried;
  Seam<DragHandler, &SetDragHandler> seam([&](const DragItem& d) { carried = d.Picture(); });
  chart.Event_MouseDown(10, 10);
  ASSERT_NE(carried, nullptr);
  EXPECT_EQ(Opaque(detail::PictureImage(*carried)), Opaque(drawn));
  EXPECT_TRUE(boxes.texts.empty());
  // A redraw paints the plain chart over the mark, giving drawn exactly.
  chart.redraw();
  EXPECT_EQ(Shown(), drawn);
  // Skipped only after every other check ran, so the skip report hides none of them.
  if (!memoryCaseRan) GTEST_SKIP() << "this machine could make a picture of 100000 x 100000";
}

// ---- printChart ----

TEST_F(Outputs, ACancelledPrintDrawsNothing) {
  int asked = 0;
  // The handler answers no printout, which printChart takes as a cancel: it is asked once and
  // nothing is drawn.
  Seam<PrinterDialogHandler, &SetPrinterDialogHandler> cancel([&](const Ref<PrinterSetup>&) {
    ++asked;
    return nullptr;
  });
  chart.printChart();
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(log.lines.empty()) << "a drawing would have logged its margins line";
  EXPECT_TRUE(boxes.texts.empty());
  ExpectScreenUnchanged();
}

TEST_F(Outputs, PrintDrawsTheChartOnceOnThePrintoutWithThePageSetup) {
  // The printout the dialog returns records its drawing calls.
  auto printout = std::make_shared<RecordingGraphics>(kWidth, kHeight);
  std::vector<Ref<PrinterSetup>> setups;
  auto setup = std::make_shared<PrinterSetup>();
  // The chart's pageSetup must be the very object the dialog receives, and the only one.
  chart.pageSetup = setup;
  Seam<PrinterDialogHandler, &SetPrinterDialogHandler> seam([&](const Ref<PrinterSetup>& s) {
    setups.push_back(s);
    return printout;
  });
  chart.printChart();
  EXPECT_EQ(setups, std::vector<Ref<PrinterSetup>>{setup});
  // Counts frames over the whole 240 x 120 area; exactly one means the chart was drawn once.
  const auto frames = std::count_if(printout->calls.begin(), printout->calls.end(), [](const auto& c) {
    return c.op == RecordingGraphics::Op::Rect && c.x == 0 && c.y == 0 && c.w == kWidth && c.h == kHeight;
  });
  EXPECT_EQ(frames, 1);
  const auto texts = printout->Texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Sales"), texts.end());
  ExpectScreenUnchanged();
}

TEST_F(Outputs, PrintScalesTheChartToFitTheSheet) {
  // A square 1000-pixel sheet: the 240 x 120 chart becomes 1000 x 500 at the top.
  auto sheet = std::make_shared<QImage>(1000, 1000, QImage::Format_ARGB32_Premultiplied);
  // Cleared to transparent so any pixel the print does not reach keeps alpha 0.
  sheet->fill(Qt::transparent);
  Seam<PrinterDialogHandler, &SetPrinterDialogHandler> seam(
      [&](const Ref<PrinterSetup>&) { return detail::MakePageSurface(sheet, sheet->size(), 300); });
  chart.printChart();

  // The scale is 1000 / 240, so the 120-pixel height becomes 500; the reference is scaled the same
  // way.
  const QImage expected = Opaque(drawn).scaled(1000, 500);
  // The sampled points keep a pixel clear of the scaled chart's edges.
  for (QPoint p : {QPoint(1, 1), QPoint(998, 498), QPoint(500, 250), QPoint(100, 400)})
    EXPECT_EQ(sheet->pixel(p), expected.pixel(p)) << p.x() << "," << p.y();
  EXPECT_EQ(qAlpha(sheet->pixel(500, 520)), 0) << "drawn below the scaled chart";
  ExpectScreenUnchanged();
}

// ---- copyChart ----

TEST_F(Outputs, CopyPutsThePictureOfTheChartOnTheClipboard) {
  // Cleared first so the image read back can only be the copy's.
  QGuiApplication::clipboard()->clear();
  chart.copyChart();
  const QImage pasted = QGuiApplication::clipboard()->image();
  ASSERT_EQ(pasted.size(), QSize(kWidth, kHeight));
  EXPECT_EQ(Opaque(pasted), Opaque(drawn));
  ExpectScreenUnchanged();
}

// ---- the drag ----

TEST_F(Outputs, APressAnywhereDragsThePictureOfTheWholeChart) {
  // The control is moved to (17, 23): each drag must report that position and the whole control's
  // size, whatever point was pressed.
  chart.SetLeft(17);
  chart.SetTop(23);
  // Presses at the top-left corner, the bottom-right corner and a point near the top.
  for (auto [x, y] : {std::pair<Integer, Integer>{0, 0}, {kWidth - 1, kHeight - 1}, {kWidth / 3, 5}}) {
    std::vector<std::tuple<RectControl*, Integer, Integer, Integer, Integer>> drags;
    Ref<Picture> carried;
    Seam<DragHandler, &SetDragHandler> seam([&](const DragItem& d) {
      drags.emplace_back(d.Control(), d.Left(), d.Top(), d.Width(), d.Height());
      carried = d.Picture();
    });
    // The press answers false and hands exactly one drag to the handler.
    EXPECT_FALSE(chart.Event_MouseDown(x, y));
    ASSERT_EQ(drags.size(), 1u);
    EXPECT_EQ(drags[0], std::make_tuple(static_cast<RectControl*>(&chart), Integer{17}, Integer{23}, kWidth, kHeight));
    ASSERT_NE(carried, nullptr);
    // The carried picture takes the first screen's depth and shows drawn, not the screen with its
    // mark.
    EXPECT_EQ(carried->Depth(), Screen(0)->Depth);
    EXPECT_EQ(Opaque(detail::PictureImage(*carried)), Opaque(drawn));
    ExpectScreenUnchanged();
  }
}
