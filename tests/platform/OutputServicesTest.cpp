/*
 * Tests how pictures reach each output: PNG files, the system clipboard, drags and printed pages.
 * It also tests how each output refuses a picture whose pixels cannot be had. Seam objects replace
 * the clipboard, drag, printer-dialog and export-check handlers for their own scope, so tests
 * capture what would otherwise go to the system. The PictureWithoutPixels fixture sends one
 * picture through saving, the clipboard and a drag, expects the same reason text from each, and
 * checks that earlier file and clipboard contents stay as they were. Pictures at the largest side
 * are read back with libpng directly, because Qt's reader refuses them.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/Clipboard.h"
#include "platform/DragItem.h"
#include "platform/Exceptions.h"
#include "platform/FolderItem.h"
#include "platform/Picture.h"
#include "platform/Printing.h"
#include "platform/RecordingGraphics.h"
#include "platform/detail/PictureImage.h"
#include "platform/detail/Printout.h"
#include "support/ScarceMemory.h"
#include "support/Seams.h"

using namespace zp;
using zp::test::BeyondTheLargestPicture;
using zp::test::NotEnoughMemory;
using zp::test::Seam;

namespace {

// Colours are packed as 0xRRGGBB, so kRed sets only the red byte; Rgb splits them that way for
// comparison.
constexpr Color kRed = 0xFF0000, kBlue = 0x0000FF;

// A picture painted blue with a red square at its top left.
Ref<Picture> Painted(Integer w, Integer h, Integer depth = 32) {
  auto p = std::make_shared<Picture>(w, h, depth);
  Graphics& g = *p->Graphics();
  g.ForeColor = kBlue;
  g.FillRect(0, 0, w, h);
  g.ForeColor = kRed;
  g.FillRect(0, 0, 4, 4);
  return p;
}

QString Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

// Gives an opaque QRgb so it can be compared directly with QImage::pixel.
QRgb Rgb(Color c) { return qRgb(RedOf(c), GreenOf(c), BlueOf(c)); }

// Reads a PNG file with libpng, independently of the writer, up to the largest size the format
// allows: Qt's reader, like libpng by default, refuses pictures over a million pixels wide.
QImage ReadPngOfAnyWidth(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  // Cursor for the read callback: the file's bytes and how many of them have been consumed.
  struct Reader {
    const QByteArray* bytes;
    qsizetype at;
  } reader{&bytes, 0};
  // Made before libpng may jump back on an error, so the jump passes over no constructor.
  QImage image;
  std::vector<png_bytep> rows;
  bool read = false;
  // No error callbacks are given, so a libpng error jumps back to the setjmp below. `read` then
  // stays false, and an empty QImage is returned.
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  if (info != nullptr && setjmp(png_jmpbuf(png)) == 0) {
    // Raises libpng's width and height limits to 0x7fffffff, so a side of 1 << 20 pixels is
    // accepted.
    png_set_user_limits(png, 0x7fffffff, 0x7fffffff);
    png_set_read_fn(png, &reader, [](png_structp p, png_bytep data, png_size_t size) {
      auto* r = static_cast<Reader*>(png_get_io_ptr(p));
      // Asking for more bytes than remain raises a libpng error instead of reading past the
      // buffer.
      if (r->at + static_cast<qsizetype>(size) > r->bytes->size()) png_error(p, "the file ends early");
      std::memcpy(data, r->bytes->constData() + r->at, size);
      r->at += static_cast<qsizetype>(size);
    });
    png_read_info(png, info);
    png_set_bgr(png);  // QImage::Format_ARGB32's byte order on little-endian
    // The filler adds a 0xFF alpha byte after RGB pixels, and png_set_bgr reverses the colour
    // order. Together they give the four bytes per pixel in the order ARGB32 rows hold.
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    // Must follow the transforms and come before the image is sized, so the reported layout
    // includes them.
    png_read_update_info(png, info);
    image = QImage(static_cast<int>(png_get_image_width(png, info)), static_cast<int>(png_get_image_height(png, info)),
                   QImage::Format_ARGB32);
    rows.resize(static_cast<std::size_t>(image.height()));
    // The row pointers point straight into the QImage's scan lines, so png_read_image decodes into
    // the image without a copy.
    for (int y = 0; y < image.height(); ++y) rows[static_cast<std::size_t>(y)] = image.scanLine(y);
    png_read_image(png, rows.data());
    read = true;
  }
  // Runs on success and after an error jump alike. info is passed only when it was made.
  png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
  return read ? image : QImage();
}

}  // namespace

// ---- Saving ----

TEST(PictureSave, WritesAPngOfThePicture) {
  QTemporaryDir dir;
  auto file = FolderItem(dir.path().toStdString()).Child("chart.png");
  // Pictures of both depths must save as the same colours: red inside the 4 by 4 square and blue
  // at the far corner.
  for (Integer depth : {32, 24}) {
    Painted(30, 20, depth)->Save(file, Picture::SaveAsPNG, Picture::QualityDefault);
    const QImage saved(QString::fromStdString(file->NativePath()));
    ASSERT_EQ(saved.size(), QSize(30, 20)) << depth;
    EXPECT_EQ(saved.pixel(1, 1), Rgb(kRed)) << depth;
    EXPECT_EQ(saved.pixel(29, 19), Rgb(kBlue)) << depth;
  }
}

TEST(PictureSave, FailuresRaiseTheirOwnClasses) {
  QTemporaryDir dir;
  auto picture = Painted(5, 5);
  EXPECT_THROW(picture->Save(nullptr, Picture::SaveAsPNG), NilObjectException);
  auto file = FolderItem(dir.path().toStdString()).Child("chart.png");
  // 151 is not a save format; the refusal must come before any file is created.
  EXPECT_THROW(picture->Save(file, 151), UnsupportedOperationException);
  EXPECT_FALSE(file->Exists());

  // The folder "missing" does not exist, so the write fails; the message must contain the file's
  // full native path.
  auto unreachable = FolderItem(dir.filePath("missing").toStdString()).Child("chart.png");
  try {
    picture->Save(unreachable, Picture::SaveAsPNG);
    ADD_FAILURE() << "no exception";
  } catch (const IOException& e) {
    EXPECT_NE(e.Message.find(unreachable->NativePath()), String::npos) << e.Message;
  }
}

TEST(PictureSave, ExportCheckAnswersPngAndCanBeReplaced) {
  EXPECT_TRUE(Picture::IsExportFormatSupported("public.png"));
  EXPECT_FALSE(Picture::IsExportFormatSupported("com.example.unknown"));
  {
    // The replacement check answers for this block only; once the Seam goes out of scope, the
    // default check accepts PNG again.
    Seam<Picture::ExportCheck, &Picture::SetExportFormatCheck> none([](const String&) { return false; });
    EXPECT_FALSE(Picture::IsExportFormatSupported("public.png"));
  }
  EXPECT_TRUE(Picture::IsExportFormatSupported("public.png"));
}

// ---- Clipboard ----

TEST(ClipboardService, PutsACopyOfThePictureOnTheSystemClipboard) {
  auto picture = Painted(30, 20);
  Clipboard c;
  // Picture() still returns the same Ref after Close.
  c.SetPicture(picture);
  c.Close();
  EXPECT_EQ(c.Picture(), picture);

  // Drawing on the picture afterwards does not reach what was put there.
  picture->Graphics()->ForeColor = kBlue;
  picture->Graphics()->FillRect(0, 0, 30, 20);

  const QImage pasted = QGuiApplication::clipboard()->image();
  ASSERT_EQ(pasted.size(), QSize(30, 20));
  EXPECT_EQ(pasted.pixel(1, 1), Rgb(kRed));
  EXPECT_EQ(pasted.pixel(20, 10), Rgb(kBlue));
}

TEST(ClipboardService, NilAndClosedPutNothing) {
  // Neither a nil picture nor a closed clipboard may touch the system clipboard: the text set
  // beforehand stays, and no image appears.
  QGuiApplication::clipboard()->setText("before");
  Clipboard nil;
  nil.SetPicture(nullptr);
  Clipboard closed;
  closed.Close();
  closed.SetPicture(Painted(3, 3));
  EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
}

TEST(ClipboardService, HandlerReceivesThePictureInsteadOfTheSystem) {
  QGuiApplication::clipboard()->setText("untouched");
  std::vector<Ref<Picture>> captured;
  // With a handler installed, the same Ref goes to the handler, and the system clipboard's text
  // stays unchanged.
  Seam<ClipboardHandler, &SetClipboardHandler> seam([&](const Ref<Picture>& p) { captured.push_back(p); });
  auto picture = Painted(3, 3);
  Clipboard c;
  c.SetPicture(picture);
  ASSERT_EQ(captured.size(), 1u);
  EXPECT_EQ(captured[0], picture);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "untouched");
}

// ---- Drag ----

TEST(DragService, HandlerCapturesTheDragWithItsRectangleAndPicture) {
  std::vector<std::tuple<Integer, Integer, Integer, Integer, Ref<Picture>>> drags;
  Seam<DragHandler, &SetDragHandler> seam([&](const DragItem& d) {
    drags.emplace_back(d.Left(), d.Top(), d.Width(), d.Height(), d.Picture());
  });
  auto picture = Painted(8, 6);
  DragItem d(nullptr, 3, 4, 8, 6);
  EXPECT_EQ(d.Picture(), nullptr);
  d.SetPicture(picture);
  d.Drag();
  ASSERT_EQ(drags.size(), 1u);
  EXPECT_EQ(drags[0], std::make_tuple(Integer{3}, Integer{4}, Integer{8}, Integer{6}, picture));
}

// ---- A picture whose pixels cannot be had ----

namespace {

// The class and message of what the call raises; empty when it raises nothing.
String Raised(const std::function<void()>& call) {
  // Only RuntimeException and its subclasses are caught; anything else leaves the call and fails
  // the test.
  try {
    call();
  } catch (const RuntimeException& e) {
    return e.ClassName() + ": " + e.Message;
  }
  return {};
}

class PictureWithoutPixels : public ::testing::Test {
 protected:
  // Hands the picture to each output and checks that each tells the reason and hands on
  // nothing: no file (an earlier one stays as it was), the clipboard as it was, no drag.
  void ExpectEachOutputTellsWhy(const Ref<Picture>& picture, const String& reason) {
    {
      SCOPED_TRACE("saved");
      QTemporaryDir dir;
      const QString path = dir.filePath("chart.png");
      // A file is written first so the test can show that a failed save neither replaces nor
      // removes it. The listing includes hidden files, so a partial file left behind would show
      // too.
      QFile earlier(path);
      ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
      earlier.write("saved earlier");
      earlier.close();
      auto file = FolderItem(dir.path().toStdString()).Child("chart.png");
      EXPECT_EQ(Raised([&] { picture->Save(file, Picture::SaveAsPNG); }),
                "IOException: Cannot write \"" + path.toStdString() + "\": " + reason);
      EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"chart.png"});
      EXPECT_EQ(Contents(path), "saved earlier");
    }
    {
      SCOPED_TRACE("copied");
      QGuiApplication::clipboard()->setText("copied earlier");
      Clipboard c;
      EXPECT_EQ(Raised([&] { c.SetPicture(picture); }),
                "OutOfMemoryException: Cannot put the picture on the clipboard: " + reason);
      EXPECT_EQ(c.Picture(), nullptr);
      EXPECT_EQ(QGuiApplication::clipboard()->text(), "copied earlier");
      EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());
      // Repeated with a handler installed. The handler must never be called, so the refusal comes
      // before the picture is handed on.
      int handled = 0;
      Seam<ClipboardHandler, &SetClipboardHandler> seam([&](const Ref<Picture>&) { ++handled; });
      EXPECT_EQ(Raised([&] { c.SetPicture(picture); }),
                "OutOfMemoryException: Cannot put the picture on the clipboard: " + reason);
      EXPECT_EQ(handled, 0);
    }
    {
      SCOPED_TRACE("dragged");
      DragItem d(nullptr, 0, 0, picture->Width(), picture->Height(), picture);
      EXPECT_EQ(Raised([&] { d.Drag(); }), "OutOfMemoryException: Cannot drag the picture: " + reason);
      int handled = 0;
      Seam<DragHandler, &SetDragHandler> seam([&](const DragItem&) { ++handled; });
      EXPECT_EQ(Raised([&] { d.Drag(); }), "OutOfMemoryException: Cannot drag the picture: " + reason);
      EXPECT_EQ(handled, 0);
    }
  }

  // Makes the picture and draws on it, which is harmless and changes nothing that is told; it
  // keeps the size asked for, and each output tells the reason.
  void ExpectDrawnOnAndRefused(Integer width, Integer height, Integer depth, const String& reason) {
    // A depth of 0 selects the constructor that takes no depth.
    auto picture = depth == 0 ? std::make_shared<Picture>(width, height)
                              : std::make_shared<Picture>(width, height, depth);
    // Drawing on a picture without pixels must not throw, and the width and height must still be
    // the ones asked for.
    Graphics& g = *picture->Graphics();
    g.ForeColor = kRed;
    g.FillRect(0, 0, width, height);
    g.DrawString("Zentaplot", 10, 20);
    EXPECT_EQ(picture->Width(), width);
    EXPECT_EQ(picture->Height(), height);
    ExpectEachOutputTellsWhy(picture, reason);
  }

  // What was handed on afterwards, from a picture that has its pixels.
  void ExpectOutputsStillWork() {
    auto picture = Painted(30, 20);
    QTemporaryDir dir;
    auto file = FolderItem(dir.path().toStdString()).Child("chart.png");
    picture->Save(file, Picture::SaveAsPNG);
    EXPECT_EQ(QImage(QString::fromStdString(file->NativePath())).pixel(1, 1), Rgb(kRed));
    Clipboard c;
    c.SetPicture(picture);
    EXPECT_EQ(QGuiApplication::clipboard()->image().pixel(1, 1), Rgb(kRed));
  }
};

}  // namespace

TEST_F(PictureWithoutPixels, APictureLargerThanTheMemoryToSpareIsToldWithItsSize) {
  struct Case {
    Integer width, height, depth;  // depth 0: none given
  };
  const Case cases[] = {
      {100000, 100000, 32},
      {100000, 100000, 24},
      {100000, 100000, 0},
      {1 << 20, 1 << 20, 32},
  };
  std::vector<String> heldHere;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " at depth " << c.depth);
    // A size this machine could hold would not be refused, so that case is passed over. The skip
    // is reported only at the end, after the remaining cases and ExpectOutputsStillWork have run.
    if (zp::test::CouldHold(c.width, c.height)) {
      heldHere.push_back(std::to_string(c.width) + " x " + std::to_string(c.height));
      continue;
    }
    ExpectDrawnOnAndRefused(c.width, c.height, c.depth, NotEnoughMemory(c.width, c.height));
  }
  ExpectOutputsStillWork();
  if (!heldHere.empty()) GTEST_SKIP() << "this machine could make a picture of " << heldHere.front();
}

TEST_F(PictureWithoutPixels, APictureWiderOrHigherThanTheLargestIsToldWithItsSize) {
  constexpr Integer kLargest = Integer{1} << 20;
  struct Case {
    Integer width, height, depth;  // depth 0: none given
  };
  // Every size past the largest side must be told with its own numbers, including sides past what
  // int holds and products that overflow. None of them may pass as a small or empty picture.
  const Case cases[] = {
      {kLargest + 1, 1, 32},  // one past, a picture of 4 MB
      {1, kLargest + 1, 32},
      {kLargest + 1, 1, 24},
      {1, kLargest + 1, 0},
      {kLargest + 1, kLargest + 1, 32},
      {3000000, 2000000, 32},
      {Integer{1} << 31, 1, 32},  // past what int holds
      {1, Integer{1} << 31, 0},
      {Integer{1} << 32, 1, 32},  // the low 32 bits are 0
      {1, std::numeric_limits<Integer>::max(), 32},
      {std::numeric_limits<Integer>::max(), std::numeric_limits<Integer>::max(), 24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " at depth " << c.depth);
    ExpectDrawnOnAndRefused(c.width, c.height, c.depth, BeyondTheLargestPicture(c.width, c.height));
  }
  ExpectOutputsStillWork();
}

TEST(PictureAtTheLargest, APictureOfTheLargestSideIsMadeWholeAndHandedOn) {
  constexpr int kLargest = 1 << 20;
  // These sides reach 1 << 20 = 1048576 pixels, which is why the saved file is read back with
  // ReadPngOfAnyWidth.
  const QSize sizes[] = {{kLargest, 1}, {1, kLargest}, {kLargest, 2}};
  for (const QSize& size : sizes) {
    SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
    auto picture = Painted(size.width(), size.height());
    // The far corner too, so a picture cut short of its size shows.
    picture->Graphics()->FillRect(size.width() - 1, size.height() - 1, 1, 1);
    EXPECT_EQ(picture->Width(), size.width());
    EXPECT_EQ(picture->Height(), size.height());
    QTemporaryDir dir;
    auto file = FolderItem(dir.path().toStdString()).Child("chart.png");
    picture->Save(file, Picture::SaveAsPNG);
    const QImage saved = ReadPngOfAnyWidth(QString::fromStdString(file->NativePath()));
    ASSERT_EQ(saved.size(), size);
    EXPECT_EQ(saved.pixel(0, 0), Rgb(kRed));
    EXPECT_EQ(saved.pixel(size.width() - 1, size.height() - 1), Rgb(kRed));
    // The middle pixel of 1048576 by 1 is (524288, 0), far outside the 4 by 4 red square, so it
    // must be blue.
    EXPECT_EQ(saved.pixel(size.width() / 2, size.height() / 2), Rgb(kBlue));
    Clipboard c;
    c.SetPicture(picture);
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), size);
    Ref<Picture> carried;
    Seam<DragHandler, &SetDragHandler> seam([&](const DragItem& d) { carried = d.Picture(); });
    DragItem(nullptr, 0, 0, size.width(), size.height(), picture).Drag();
    ASSERT_EQ(carried, picture);
    // The drag must carry the same picture, and its underlying image must have the full size.
    EXPECT_EQ(detail::PictureImage(*carried).size(), size);
  }
}

TEST_F(PictureWithoutPixels, AnAllocationTheSystemRefusesIsToldTheSameWay) {
  // Under the address sanitizer the test is skipped, since that tool cannot run with the
  // address-space limit used below.
  if (zp::test::kAddressSanitizer) GTEST_SKIP() << "the address sanitizer cannot run under a limit on address space";
  // 256 MiB of pixels where only 64 MiB more may be mapped: the machine could spare them, the
  // process may not have them.
  constexpr Integer kSide = 8192;
  // The picture is made and first drawn on while the limit holds. The outputs run after the limit
  // is lifted, yet they must still tell the reason for 8192 by 8192 pixels.
  auto picture = std::make_shared<Picture>(kSide, kSide, 32);
  {
    // The limit is 64u << 20 = 67108864 bytes. A picture of 8192 by 8192 pixels at 4 bytes each
    // needs 268435456.
    zp::test::AddressSpaceLimit limit(64u << 20);
    if (!limit.Set()) GTEST_SKIP() << "the address space cannot be limited here";
    picture->Graphics()->FillRect(0, 0, kSide, kSide);
  }
  ExpectEachOutputTellsWhy(picture, NotEnoughMemory(kSide, kSide));
  ExpectOutputsStillWork();
}

TEST_F(PictureWithoutPixels, APictureOfNoAreaIsNotMistakenForOne) {
  // A width of 0 gives an area of nothing. Saving must fail as an ordinary write error with no
  // mention of memory, and dragging must raise nothing.
  auto picture = std::make_shared<Picture>(0, 100000, 32);
  QTemporaryDir dir;
  auto file = FolderItem(dir.path().toStdString()).Child("chart.png");
  const String raised = Raised([&] { picture->Save(file, Picture::SaveAsPNG); });
  EXPECT_TRUE(raised.starts_with("IOException: Cannot write")) << raised;
  EXPECT_EQ(raised.find("memory"), String::npos) << raised;
  DragItem d(nullptr, 0, 0, 0, 100000, picture);
  EXPECT_EQ(Raised([&] { d.Drag(); }), "");
}

// ---- Printing ----

TEST(PrinterDialog, HandlerAnswersInPlaceOfTheDialog) {
  auto recording = std::make_shared<RecordingGraphics>(100, 50);
  auto setup = std::make_shared<PrinterSetup>();
  Ref<PrinterSetup> seen;
  {
    Seam<PrinterDialogHandler, &SetPrinterDialogHandler> seam([&](const Ref<PrinterSetup>& s) {
      seen = s;
      return recording;
    });
    // OpenPrinterDialog returns whatever the handler returns, and it passes the setup it was
    // given.
    EXPECT_EQ(OpenPrinterDialog(setup), recording);
    EXPECT_EQ(seen, setup);
  }
  Seam<PrinterDialogHandler, &SetPrinterDialogHandler> cancel([](const Ref<PrinterSetup>&) { return nullptr; });
  // A handler answering nullptr stands for a cancelled dialog.
  EXPECT_EQ(OpenPrinterDialog(), nullptr);
}

TEST(PrinterSetupTest, OrientationSwapsThePageSides) {
  PrinterSetup setup;
  setup.SetLandscape(false);
  const Integer w = setup.PageWidth(), h = setup.PageHeight();
  EXPECT_GT(h, w);
  EXPECT_GT(w, 400);  // every common paper is wider than 5.5 inches
  setup.SetLandscape(true);
  EXPECT_TRUE(setup.Landscape());
  EXPECT_EQ(setup.PageWidth(), h);
  EXPECT_EQ(setup.PageHeight(), w);
}

TEST(PageSurface, IsInPointsUntilFittedThenScalesTheContentToThePage) {
  struct Case {
    QSize content;
    QRect inked;  // device pixels the content's full-size fill covers
  };
  // A 1000 x 800 printable area at 144 dpi.
  const Case cases[] = {
      {QSize(100, 50), QRect(0, 0, 1000, 500)},   // width-bound: 10 times
      {QSize(50, 100), QRect(300, 0, 400, 800)},  // height-bound: 8 times, centred across
      {QSize(), QRect(0, 0, 1000, 800)},          // points: 500 x 400 at 2 pixels each
  };
  // The arithmetic behind each case. For 100 by 50, 1000/100 = 10 and 800/50 = 16; the smaller
  // scale, 10, gives 1000 by 500. For 50 by 100, 1000/50 = 20 and 800/100 = 8; scale 8 gives 400
  // by 800, centred at (1000 - 400) / 2 = 300. Unfitted, 144 dpi is 2 pixels per point, so the
  // surface is 500 by 400.
  for (const Case& c : cases) {
    auto page = std::make_shared<QImage>(1000, 800, QImage::Format_ARGB32_Premultiplied);
    page->fill(Qt::transparent);
    {
      // The surface lives only in this block; the page pixels are read after it has been released.
      Ref<Graphics> g = detail::MakePageSurface(page, page->size(), 144);
      FitPrintout(*g, c.content.width(), c.content.height());
      const QSize logical = c.content.isEmpty() ? QSize(500, 400) : c.content;
      EXPECT_EQ(g->Width(), logical.width());
      EXPECT_EQ(g->Height(), logical.height());
      g->ForeColor = kRed;
      g->FillRect(0, 0, g->Width(), g->Height());
    }
    SCOPED_TRACE(testing::Message() << c.content.width() << "x" << c.content.height());
    for (QPoint p : {c.inked.topLeft(), c.inked.bottomRight(), c.inked.center()})
      EXPECT_EQ(page->pixel(p), Rgb(kRed)) << p.x() << "," << p.y();
    const QRect r = c.inked;
    // The pixels just outside the inked area must stay transparent. Points off the page, such as x
    // = -1 in the first case, are not checked.
    for (QPoint p : {QPoint(r.left() - 1, r.top()), QPoint(r.right() + 1, r.top()), QPoint(r.left(), r.bottom() + 1)})
      if (page->rect().contains(p)) {
        EXPECT_EQ(qAlpha(page->pixel(p)), 0) << p.x() << "," << p.y();
      }
  }
}

TEST(PageSurface, FittingOtherSurfacesChangesNothing) {
  RecordingGraphics g(30, 20);
  // FitPrintout changes only page surfaces, so a recording surface keeps its 30 by 20 size.
  FitPrintout(g, 300, 200);
  EXPECT_EQ(g.Width(), 30);
  EXPECT_EQ(g.Height(), 20);
}

TEST(Printout, PrintsExactlyOneSheetWhenReleased) {
  QTemporaryDir dir;
  for (bool draw : {true, false}) {
    const QString pdf = dir.filePath(draw ? "drawn.pdf" : "blank.pdf");
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(pdf);
    Ref<Graphics> g = detail::MakePrintout(std::move(printer));
    if (draw) {
      FitPrintout(*g, 728, 315);
      g->ForeColor = kRed;
      g->FillRect(0, 0, 728, 315);
      g->DrawString("Zentaplot", 10, 20);
    }
    // The sheet must stay unfinished while the surface is held. Releasing it with g.reset() must
    // finish the file with exactly one page, even when nothing was drawn.
    EXPECT_FALSE(Contents(pdf).contains("%%EOF")) << "the sheet was finished before the surface was released";
    g.reset();
    const QString text = Contents(pdf);
    EXPECT_TRUE(text.contains("%%EOF")) << draw;
    // The \b keeps "/Type /Pages" from being counted as a page.
    EXPECT_EQ(text.count(QRegularExpression("/Type\\s*/Page\\b")), 1) << draw;
  }
}
