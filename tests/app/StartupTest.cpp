// The process entry and the start-up driver, run in-process: one main window opens, the
// application object carries its version and the shared menu bar, and File > Quit ends the
// run with status 0. Without a display the real program explains itself and stops.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTimer>

#include "app/Startup.h"
#include "app/Window1.h"
#include "platform/Application.h"
#include "platform/Runtime.h"
#include "platform/detail/MenuNative.h"
#include "support/Capture.h"

using namespace zp;
using namespace zp::test;

namespace {

// Until a run has ended, RuntimeExit reports 1, so the 0 that ProcessEntry returns in the next
// test comes from the Quit path and not from a default.
TEST(Startup, BeforeTheEventLoopHasRunTheExitStatusIsAFailure) { EXPECT_EQ(RuntimeExit(), 1); }

TEST(Startup, OpensOneMainWindowAndQuitsFromTheFileMenuWithStatusZero) {
  LogCapture log;
  MsgBoxCapture boxes;
  // The values are filled inside the event loop because the window and the application object are
  // gone once ProcessEntry returns. The -1 and "?" starting values make a look that never ran fail
  // below, instead of matching 0 or an empty string.
  struct Seen {
    std::size_t windows = 0;
    String title;
    bool sameMenuBar = false;
    Integer major = -1, minor = -1, bug = -1, nonRelease = -1, stage = -1;
    String longVersion = "?", shortVersion = "?", packageInfo = "?";
    String appClass;
  } seen;
  bool quitChosen = false;
  // An ASSERT that fails here returns from this lambda only, which leaves quitChosen false so that
  // the timer callback ends the loop itself.
  auto inspectAndQuit = [&] {
    seen.windows = RuntimeOpenWindows().size();
    // The elaborated name picks the class, because the single-instance accessor Window1() hides
    // it.
    Ref<class Window1> window = Window1();
    seen.title = window->Title();
    Ref<Application> app = RuntimeAppObject();
    ASSERT_TRUE(app);
    seen.appClass = app->GetClassInfo().Name();
    seen.sameMenuBar = app->MenuBar() && app->MenuBar() == window->MenuBar();
    seen.major = app->MajorVersion;
    seen.minor = app->MinorVersion;
    seen.bug = app->BugVersion;
    seen.nonRelease = app->NonReleaseVersion;
    seen.stage = app->StageCode;
    seen.longVersion = app->LongVersion;
    seen.shortVersion = app->ShortVersion;
    seen.packageInfo = app->PackageInfo;
    // The user chooses File > Quit.
    QMenuBar* bar = detail::MenuBarOf(*window);
    ASSERT_NE(bar, nullptr);
    // The File menu is taken as the bar's first entry and Quit as its first item. The text check
    // stops a reordered menu from triggering something else.
    QMenu* file = bar->actions().at(0)->menu();
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(file->actions().at(0)->text(), "&Quit");
    quitChosen = true;
    file->actions().at(0)->trigger();
  };
  // A zero-delay single shot runs once the event loop that ProcessEntry starts is processing
  // events, so the look happens after the program has fully started.
  QTimer::singleShot(0, [&] {
    inspectAndQuit();
    // A failed look must not leave the event loop running.
    if (!quitChosen) RuntimeQuit();
  });
  // Arguments reach the runtime only; the program opens no document for them.
  std::string program = "ZentaplotDemo", document = "chart.png";
  // argc counts the two strings. argv and envp end with the null pointer that C entry points
  // expect, and envp holds nothing else.
  char* argv[] = {program.data(), document.data(), nullptr};
  char* envp[] = {nullptr};
  int status = app::ProcessEntry(2, argv, envp);

  EXPECT_TRUE(quitChosen);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(seen.windows, 1u);
  // The design title ends at "v", as Window1Test shows. The started window carries the same 5.4 as
  // the major and minor versions checked below.
  EXPECT_EQ(seen.title, "Zentaplot - v5.4");
  EXPECT_EQ(seen.appClass, "App");
  EXPECT_TRUE(seen.sameMenuBar);
  EXPECT_EQ(seen.major, 5);
  EXPECT_EQ(seen.minor, 4);
  EXPECT_EQ(seen.bug, 0);
  EXPECT_EQ(seen.nonRelease, 0);
  EXPECT_EQ(seen.stage, 0);
  EXPECT_EQ(seen.longVersion, "");
  EXPECT_EQ(seen.shortVersion, "");
  EXPECT_EQ(seen.packageInfo, "");
  // Quit closed the window; the finalisers let the application object go.
  EXPECT_TRUE(RuntimeOpenWindows().empty());
  EXPECT_EQ(RuntimeAppObject(), nullptr);
  EXPECT_TRUE(boxes.texts.empty());
  EXPECT_EQ(RuntimeFrameworkVersion(), 2017.011);
}

TEST(Startup, TheExceptionHelperHandsBackTheRuntimeExceptionRaised) {
  int argument = 41;
  auto raised = app::_CallFunctionWithExceptionHandling(
      [](void* p) {
        // The increment shows that the routine ran with the pointer it was given: 41 becomes 42
        // before the throw.
        ++*static_cast<int*>(p);
        throw NilObjectException("missing");
      },
      &argument);
  ASSERT_TRUE(raised);
  EXPECT_EQ(raised->Message, "missing");
  EXPECT_EQ(argument, 42);
  // The answer is the exception of the class raised, not its base part alone.
  const std::vector<std::pair<std::function<void(void*)>, String>> kinds{
      {[](void*) { throw NilObjectException("a"); }, "NilObjectException"},
      {[](void*) { throw IOException("b"); }, "IOException"},
      {[](void*) { throw IllegalCastException("c"); }, "IllegalCastException"},
      {[](void*) { throw RuntimeException("d"); }, "RuntimeException"},
  };
  for (const auto& [routine, className] : kinds) {
    auto answer = app::_CallFunctionWithExceptionHandling(routine, nullptr);
    ASSERT_TRUE(answer) << className;
    EXPECT_EQ(answer->ClassName(), className);
  }
  // A successful cast proves that the returned pointer holds the IOException itself.
  EXPECT_TRUE(std::dynamic_pointer_cast<IOException>(
      app::_CallFunctionWithExceptionHandling([](void*) { throw IOException("disk"); }, nullptr)));
  // A routine that throws nothing yields a null answer. An exception outside the runtime's classes
  // passes through uncaught.
  EXPECT_EQ(app::_CallFunctionWithExceptionHandling([](void*) {}, nullptr), nullptr);
  EXPECT_THROW(app::_CallFunctionWithExceptionHandling([](void*) { throw std::runtime_error("other"); }, nullptr),
               std::runtime_error);
}

TEST(Startup, WithoutADisplayTheProgramSaysSoAndStops) {
  struct Case {
    const char* what;
    QStringList set;
  };
  const Case cases[] = {
      {"no display named", {}},
      {"a display that cannot be reached", {"QT_QPA_PLATFORM=xcb", "DISPLAY=:32767"}},
  };
  for (const Case& c : cases) {
    QProcess demo;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The test's own display settings are cleared first, so each case starts with no display
    // unless it sets one.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
    // Each entry splits at its first '=': "DISPLAY=:32767" gives the name "DISPLAY" and the value
    // ":32767".
    for (const QString& pair : c.set) env.insert(pair.section('=', 0, 0), pair.section('=', 1));
    demo.setProcessEnvironment(env);
    demo.start(ZENTAPLOT_DEMO_PROGRAM, {});
    // The wait lasts at most 60000 ms, one minute; false means the program did not finish in that
    // time.
    ASSERT_TRUE(demo.waitForFinished(60000)) << c.what;
    // A normal exit with code 1 means the program stopped by itself with a failure status, after
    // writing the hint checked below to standard error.
    EXPECT_EQ(demo.exitStatus(), QProcess::NormalExit) << c.what << ": no crash";
    EXPECT_EQ(demo.exitCode(), 1) << c.what;
    const QString err = QString::fromLocal8Bit(demo.readAllStandardError());
    EXPECT_TRUE(err.contains("needs a graphical display")) << c.what << ": " << err.toStdString();
    EXPECT_TRUE(err.contains("xvfb-run -a ")) << c.what << ": " << err.toStdString();
  }
}

}  // namespace
