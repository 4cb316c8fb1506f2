// What the user is told when "Save Chart" or printing to a PDF file fails: the system's own
// reason for the call that failed, never a reason left behind by the clean-up after it, and an
// earlier file of that name left as it was. Failures come from a seam on the file calls (a full
// disk, a quota, a read-only file system) and, where a test can cause them itself, from the
// real system.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <clocale>
#include <optional>

#include "DemoWindow.h"
#include "platform/Date.h"
#include "platform/Printing.h"
#include "platform/detail/Printout.h"
#include "support/FailingFileCalls.h"
#include "support/LocalTime.h"
#include "support/ScarceMemory.h"
#include "support/Seams.h"

using namespace zp;
using namespace zp::test;

namespace {

const String kName = "Zentaplot_2031-12-31.png";
const String kSaved = "Your chart should now be saved in the DOCUMENTS folder: ";
const String kSaveFailed = "Cannot save for IO Error: ";
const QByteArray kEarlier = "the picture saved earlier today";

String SaveFailure(const QString& path, const String& reason) {
  return kSaveFailed + "Cannot write \"" + QDir::toNativeSeparators(path).toStdString() + "\": " + reason;
}

// An environment variable set (or unset) for the life of a test, then put back.
class EnvVar {
 public:
  EnvVar(const char* name, std::optional<QByteArray> value)
      : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
    if (value)
      qputenv(name, *value);
    else
      qunsetenv(name);
  }
  ~EnvVar() {
    if (had_)
      qputenv(name_, old_);
    else
      qunsetenv(name_);
  }
  EnvVar(const EnvVar&) = delete;
  EnvVar& operator=(const EnvVar&) = delete;

 private:
  const char* name_;
  bool had_;
  QByteArray old_;
};

class OutputFailures : public DemoWindowTest {
 protected:
  void Save() { PressButton("cmdSave"); }

  QStringList Entries(const QString& folder) const {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  }

  static QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  static void Put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
  }

  Seam<Date::Clock, &Date::SetClock> day_{[] { return LocalNoon(2031, 12, 31); }};
  UntranslatedReasons reasons_;
};

// ---- The system's reason, whichever call fails ----

TEST_F(OutputFailures, EachFailedCallIsToldWithTheSystemsOwnReason) {
  struct Case {
    const char* call;
    int error;
    const char* reason;  // what the user reads
  };
  const Case cases[] = {
      {"open", ENOSPC, "No space left on device"},   // no room for one more file
      {"write", ENOSPC, "No space left on device"},  // the disk fills up half-way
      {"write", EDQUOT, "Disk quota exceeded"},
      {"write", EFBIG, "File too large"},
      {"write", EIO, "Input/output error"},
      {"close", EDQUOT, "Disk quota exceeded"},  // a network file system tells only at close
      {"close", EIO, "Input/output error"},
      {"open", EROFS, "Read-only file system"},
      {"open", EACCES, "Permission denied"},
      {"open", ENOENT, "No such file or directory"},
      {"rename", EACCES, "Permission denied"},
      {"rename", EROFS, "Read-only file system"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.call << " fails with " << c.reason);
    TempDocuments documents;
    const QString target = documents.FilePath(QString::fromStdString(kName));
    Put(target, kEarlier);
    boxes.texts.clear();
    {
      FailingFileCalls calls(c.call, c.error);
      Save();
    }
    EXPECT_EQ(boxes.texts, std::vector<String>{SaveFailure(target, c.reason)});
    EXPECT_EQ(Contents(target), kEarlier) << "the earlier file was replaced";
    EXPECT_EQ(Entries(documents.Path()), QStringList{QString::fromStdString(kName)}) << "a partial file was left";
  }
}

// ---- Failures the test can cause on the real system ----

TEST_F(OutputFailures, RealFailuresAreToldWithTheSystemsOwnReason) {
  struct Case {
    const char* what;
    // Sets the failure up in a fresh documents folder; answers what undoes it, if anything.
    std::function<std::function<void()>(TempDocuments&, const QString& target)> arrange;
    const char* reason;
    bool targetIsFolder;  // the name of the file is taken by a folder
  };
  const Case cases[] = {
      {"the documents folder is a plain file",
       [](TempDocuments& documents, const QString&) {
         auto blocked = std::make_shared<UnwritableDocuments>(documents);
         return std::function<void()>([blocked]() mutable { blocked.reset(); });
       },
       "Not a directory", false},
      {"the documents folder is gone",
       [](TempDocuments& documents, const QString&) {
         QDir(documents.Path()).removeRecursively();
         return std::function<void()>();
       },
       "No such file or directory", false},
      {"a folder holds the file's name",
       [](TempDocuments&, const QString& target) {
         QDir().mkpath(target + "/inside");
         return std::function<void()>();
       },
       "Is a directory", true},
      {"the process may write only small files (a real partial write)",
       [](TempDocuments&, const QString&) {
         // Past the limit a write fails with EFBIG, once the signal that would end the
         // process instead is ignored; the chart's PNG is larger than the limit.
         rlimit old{};
         getrlimit(RLIMIT_FSIZE, &old);
         rlimit small = old;
         small.rlim_cur = 512;
         setrlimit(RLIMIT_FSIZE, &small);
         auto* previous = signal(SIGXFSZ, SIG_IGN);
         return std::function<void()>([old, previous] {
           setrlimit(RLIMIT_FSIZE, &old);
           signal(SIGXFSZ, previous);
         });
       },
       "File too large", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDocuments documents;
    const QString target = documents.FilePath(QString::fromStdString(kName));
    boxes.texts.clear();
    {
      std::function<void()> undo = c.arrange(documents, target);
      Save();
      if (undo) undo();
    }
    ASSERT_EQ(boxes.texts.size(), 1u);
    const String& told = boxes.texts[0];
    EXPECT_EQ(told.rfind(kSaveFailed + "Cannot write \"", 0), 0u) << told;
    EXPECT_TRUE(told.ends_with("\": " + String(c.reason))) << told;
    // Nothing was left beside the target, and what held its name still does.
    for (const QString& entry : Entries(documents.Path())) {
      EXPECT_FALSE(entry.contains(".part")) << "left: " << entry.toStdString();
    }
    EXPECT_EQ(QFileInfo(target).isDir(), c.targetIsFolder);
    if (!c.targetIsFolder) {
      EXPECT_FALSE(QFileInfo::exists(target));
    }
  }
}

// ---- A chart too large to picture ----

TEST_F(OutputFailures, AChartTooLargeToPictureIsToldWithItsSizeAndTheWindowGoesOn) {
  // 40 GB of pixels, more than the machine can spare.
  constexpr Integer kHuge = 100000;
  if (CouldHold(kHuge, kHuge)) GTEST_SKIP() << "this machine could make such a picture";
  const String reason = NotEnoughMemory(kHuge, kHuge);
  TempDocuments documents;
  const QString target = documents.FilePath(QString::fromStdString(kName));
  Put(target, kEarlier);
  const Integer width = Chart().Width(), height = Chart().Height();
  Chart().SetWidth(kHuge);
  Chart().SetHeight(kHuge);

  Save();
  EXPECT_EQ(boxes.texts, std::vector<String>{SaveFailure(target, reason)});
  EXPECT_EQ(Contents(target), kEarlier) << "the earlier file was replaced";
  EXPECT_EQ(Entries(documents.Path()), QStringList{QString::fromStdString(kName)}) << "a partial file was left";

  // Copying is reached only from code: the failure goes to its caller, before the claim that
  // the chart is on the clipboard.
  boxes.texts.clear();
  QGuiApplication::clipboard()->setText("copied earlier");
  try {
    window->ChartCopy();
    ADD_FAILURE() << "the copy raised nothing";
  } catch (const OutOfMemoryException& e) {
    EXPECT_EQ(e.Message, "Cannot put the picture on the clipboard: " + reason);
  }
  EXPECT_TRUE(boxes.texts.empty());
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "copied earlier");

  // A press on the chart starts the drag; the runtime reports why there is none.
  QWidget* chart = detail::WidgetOf(Chart());
  ASSERT_NE(chart, nullptr);
  QTest::mousePress(chart, Qt::LeftButton, {}, QPoint(10, 10));
  QTest::mouseRelease(chart, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(boxes.texts, std::vector<String>{"An exception of class OutOfMemoryException was not handled. "
                                             "Cannot drag the picture: " +
                                             reason});

  // Back at a size it can be pictured at, the chart is saved as before.
  Chart().SetWidth(width);
  Chart().SetHeight(height);
  boxes.texts.clear();
  Save();
  EXPECT_EQ(boxes.texts, std::vector<String>{kSaved + kName});
  EXPECT_EQ(QImage(target).size(), QSize(static_cast<int>(width), static_cast<int>(height)));
}

// ---- Where the documents folder is ----

class DocumentsOfTheAccount : public OutputFailures {
 protected:
  // The desktop's user-dirs file is looked for here, and there is none: the documents folder
  // is then the home's "Documents".
  QTemporaryDir root;
  EnvVar config_{"XDG_CONFIG_HOME", root.filePath("config").toUtf8()};

  QString Home(const char* name) {
    const QString home = root.filePath(name);
    QDir().mkpath(home);
    return home;
  }
};

TEST_F(DocumentsOfTheAccount, AHomeOnAReadOnlyFileSystemIsToldAsSuch) {
  const QString home = Home("home");
  EnvVar env("HOME", home.toUtf8());
  // The home cannot take a new folder: making Documents fails as on a read-only file system.
  FailingFileCalls calls("mkdir", EROFS);
  Save();
  EXPECT_EQ(boxes.texts, std::vector<String>{SaveFailure(home + "/Documents/" + QString::fromStdString(kName),
                                                         "Read-only file system")});
  EXPECT_EQ(Entries(home), QStringList{});
}

TEST_F(DocumentsOfTheAccount, WithoutHomeTheAccountDatabaseNamesTheHome) {
  for (std::optional<QByteArray> homeVariable : {std::optional<QByteArray>(), std::optional<QByteArray>("")}) {
    SCOPED_TRACE(homeVariable ? "HOME is empty" : "HOME is unset");
    const QString home = Home(homeVariable ? "empty" : "unset");
    EnvVar env("HOME", homeVariable);
    Seam<SpecialFolder::HomeLookup, &SpecialFolder::SetAccountHomeLookup> account(
        [&] { return home.toStdString(); });
    boxes.texts.clear();
    Save();
    EXPECT_EQ(boxes.texts, std::vector<String>{kSaved + kName});
    EXPECT_TRUE(QFileInfo(home + "/Documents/" + QString::fromStdString(kName)).isFile());
  }
}

TEST_F(DocumentsOfTheAccount, WithNoHomeAtAllNothingIsWrittenAndTheNilIsReported) {
  // Nor is the root of the file system anyone's home.
  for (const char* accountHome : {"", "/"}) {
    SCOPED_TRACE(testing::Message() << "the account's home: \"" << accountHome << "\"");
    const bool rootHadDocuments = QFileInfo::exists("/Documents");
    EnvVar env("HOME", std::nullopt);
    Seam<SpecialFolder::HomeLookup, &SpecialFolder::SetAccountHomeLookup> account([&] { return String(accountHome); });
    EXPECT_EQ(SpecialFolder::Documents(), nullptr);
    boxes.texts.clear();
    log.lines.clear();
    Save();
    // The runtime's report of the Nil documents folder, and no claim that the chart was saved.
    const String report = "An exception of class NilObjectException was not handled.";
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0].rfind(report, 0), 0u) << boxes.texts[0];
    EXPECT_EQ(QFileInfo::exists("/Documents"), rootHadDocuments);
    EXPECT_FALSE(QFileInfo::exists("/Documents/" + QString::fromStdString(kName)));
  }
}

// ---- Printing to a PDF file ----

TEST_F(OutputFailures, PrintingToAPdfFileReplacesTheEarlierFileOnlyWithACompleteOne) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("chart.pdf");
  // The print dialog, with the user's choice of printing to that file.
  Seam<PrinterDialogHandler, &SetPrinterDialogHandler> dialog([&](const Ref<PrinterSetup>&) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(pdf);
    return detail::MakePrintout(std::move(printer));
  });
  struct Case {
    const char* call;  // nullptr: nothing fails
    int error;
    const char* reason;
  };
  const Case cases[] = {
      {nullptr, 0, nullptr},
      {"write", ENOSPC, "No space left on device"},  // the disk fills up half-way
      {"open", EROFS, "Read-only file system"},
      {"close", EDQUOT, "Disk quota exceeded"},
      {"rename", EACCES, "Permission denied"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call ? testing::Message() << c.call << " fails with " << c.reason : testing::Message() << "no failure");
    Put(pdf, kEarlier);
    boxes.texts.clear();
    {
      std::optional<FailingFileCalls> failing;
      if (c.call != nullptr) failing.emplace(c.call, c.error);
      PressButton("cmdPrint");
    }
    EXPECT_EQ(Entries(dir.path()), QStringList{"chart.pdf"}) << "a partial file was left";
    const QByteArray written = Contents(pdf);
    if (c.call == nullptr) {
      EXPECT_TRUE(boxes.texts.empty());
      EXPECT_TRUE(written.startsWith("%PDF-"));
      EXPECT_TRUE(written.trimmed().endsWith("%%EOF"));
      EXPECT_EQ(QString::fromLatin1(written).count(QRegularExpression("/Type\\s*/Page\\b")), 1);
    } else {
      EXPECT_EQ(boxes.texts, std::vector<String>{"Cannot print for IO Error: Cannot write \"" + pdf.toStdString() +
                                                 "\": " + c.reason});
      EXPECT_EQ(written, kEarlier) << "the earlier file was replaced";
    }
  }
}

// ---- A real full disk and a real read-only file system ----
//
// The test program runs itself again inside mount and user namespaces of its own (unshare),
// where two small tmpfs file systems stand in: one filled up to its last page for the documents
// folder, one mounted read-only for the home. No privileges are needed where the system lets
// users make such namespaces; where it does not, the test is skipped, and the seam above tells
// the same reasons.

constexpr const char* kMounts = "ZENTAPLOT_TEST_MOUNTS";  // "<full folder>:<read-only home>" inside

// Fills the file system of folder with one file until a write fails, then frees a page, so the
// next file written there fits only in part. Answers the errno that ended the filling.
int FillUpAllButAPage(const QString& folder) {
  const QByteArray filler = (folder + "/filler").toLocal8Bit();
  const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return errno;
  std::vector<char> block(4096, 'x');
  off_t size = 0;
  int error = 0;
  for (;;) {
    const auto n = ::write(fd, block.data(), block.size());
    if (n <= 0) {
      error = n < 0 ? errno : ENOSPC;
      break;
    }
    size += n;
  }
  if (::ftruncate(fd, size >= 4096 ? size - 4096 : 0) != 0) error = errno;
  ::close(fd);
  return error;
}

TEST_F(OutputFailures, ARealFullDiskAndARealReadOnlyHomeAreToldAsSuch) {
  const QByteArray mounts = qgetenv(kMounts);
  if (mounts.isEmpty()) {
    // Outside: make the namespaces and run this test again in them.
    QTemporaryDir full, readOnly;
    QProcess inside;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kMounts, full.path() + ":" + readOnly.path());
    inside.setProcessEnvironment(env);
    inside.setProcessChannelMode(QProcess::MergedChannels);
    const QString script =
        "mount -t tmpfs -o size=256k tmpfs \"$1\" && mount -t tmpfs -o ro,size=64k tmpfs \"$2\" || exit 0; "
        "exec \"$3\" --gtest_filter=OutputFailures.ARealFullDiskAndARealReadOnlyHomeAreToldAsSuch";
    inside.start("unshare", {"--user", "--map-root-user", "--mount", "sh", "-c", script, "sh", full.path(),
                             readOnly.path(), QCoreApplication::applicationFilePath()});
    if (!inside.waitForFinished(60000)) inside.kill();
    const QString output = QString::fromLocal8Bit(inside.readAll());
    if (!output.contains("[ RUN      ]"))
      GTEST_SKIP() << "no mount namespace for this user here: " << output.trimmed().toStdString();
    EXPECT_TRUE(inside.exitStatus() == QProcess::NormalExit && inside.exitCode() == 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
    return;
  }

  const QStringList folders = QString::fromLocal8Bit(mounts).split(':');
  ASSERT_EQ(folders.size(), 2);
  const QString& full = folders[0];
  const QString& readOnlyHome = folders[1];
  const QString target = full + "/" + QString::fromStdString(kName);
  {
    SCOPED_TRACE("a full disk");
    Seam<SpecialFolder::FolderResolver, &SpecialFolder::SetDocumentsResolver> documents(
        [&] { return std::make_shared<FolderItem>(full.toStdString()); });
    // A picture of the chart must be larger than the page left free, to fill it part of the way.
    Save();
    ASSERT_GT(QFileInfo(target).size(), 4096);
    ASSERT_TRUE(QFile::remove(target));
    ASSERT_EQ(FillUpAllButAPage(full), ENOSPC);
    boxes.texts.clear();
    Save();
    EXPECT_EQ(boxes.texts, std::vector<String>{SaveFailure(target, "No space left on device")});
    EXPECT_EQ(Entries(full), QStringList{"filler"});
  }
  {
    SCOPED_TRACE("a home on a read-only file system");
    EnvVar home("HOME", readOnlyHome.toUtf8());
    EnvVar config("XDG_CONFIG_HOME", (readOnlyHome + "/.config").toUtf8());
    boxes.texts.clear();
    Save();
    EXPECT_EQ(boxes.texts, std::vector<String>{SaveFailure(readOnlyHome + "/Documents/" + QString::fromStdString(kName),
                                                           "Read-only file system")});
  }
}

}  // namespace
