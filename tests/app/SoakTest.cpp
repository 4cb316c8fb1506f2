// A long seeded random walk of a user over the real main window: every control of every tab,
// every example button, the chart itself and the window's size. After each action the chart
// and the window must still agree with each other, nothing may have been reported as an
// unhandled exception, and the walk's peak memory must not grow with its length.
//
// ZENTAPLOT_SOAK_ACTIONS sets the length (CI runs one walk of the default length and a few
// short ones of other seeds; run 100000 or more by hand), ZENTAPLOT_SOAK_SEED the seed; a
// failure names the seed and the action it happened at.
#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QTabWidget>
#include <QTest>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <set>

#include "DemoWindow.h"
#include "platform/Clipboard.h"
#include "platform/DragItem.h"
#include "platform/Printing.h"
#include "platform/detail/CanvasBacking.h"
#include "platform/detail/WindowNative.h"
#include "support/Seams.h"

using namespace zp;
using namespace zp::test;

namespace {

Integer EnvOr(const char* name, Integer fallback) {
  const char* v = std::getenv(name);
  return v != nullptr && *v != '\0' ? std::strtoll(v, nullptr, 10) : fallback;
}

// The process's peak resident memory so far, in kB (Linux).
Integer PeakKilobytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::strtoll(line.c_str() + 6, nullptr, 10);
  }
  return 0;
}

constexpr bool kSanitized =
#if defined(__SANITIZE_ADDRESS__)
    true;
#else
    false;
#endif

const String kSaved = "Your chart should now be saved in the DOCUMENTS folder: ";
const String kSaveFailed = "Cannot save for IO Error: ";

class Soak : public DemoWindowTest {
 protected:
  void SetUp() override {
    DemoWindowTest::SetUp();
    if (HasFatalFailure()) return;
    container_ = window->ChartExamples21();
    // Every control a user can reach, the main window's and the example container's.
    for (const Ref<Control>& c : window->Controls()) Collect(c, false);
    for (const Ref<Control>& c : Deref(container_).Controls()) Collect(c, true);
    // The picture the chart drew as the window opened has the chart's size then; from here on
    // each new picture is compared with the chart as it is when the picture appears.
    const QImage* image = detail::CanvasBackingImage(Chart());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->deviceIndependentSize().toSize(),
              QSize(static_cast<int>(Chart().Width()), static_cast<int>(Chart().Height())));
    lastImage_ = image->cacheKey();
  }

  void Collect(const Ref<Control>& c, bool inContainer) {
    auto* rc = dynamic_cast<RectControl*>(c.get());
    if (rc == nullptr || dynamic_cast<Label*>(rc) != nullptr || dynamic_cast<ChartExamples2*>(rc) != nullptr) return;
    controls_.push_back(rc);
    if (inContainer) inContainer_.insert(rc);
  }

  // What the user sees: a control of the container shows only while the container does.
  bool Shown(RectControl* c) const {
    return c->IsShown() && (inContainer_.count(c) == 0 || Deref(container_).IsShown());
  }

  // The controls the user can reach now (the chart apart: it is pressed, not set).
  std::vector<RectControl*> Reachable() {
    std::vector<RectControl*> reachable;
    for (RectControl* c : controls_) {
      if (c != window->ZT().get() && Shown(c) && c->IsEnabledNow()) reachable.push_back(c);
    }
    return reachable;
  }

  // The next user action. The walk opens with a tour, so that a walk of any seed and any length
  // uses every control: each tab in turn, and on it each control the user can reach that has
  // not been used yet, in an order the seed decides; then a press on the chart. After the tour
  // the walk chooses freely. Answers a short description for failure messages.
  String Next(std::mt19937_64& rng) {
    const int tabs = static_cast<int>(Deref(window->TabPanel1()).TabCount());
    for (; tourTab_ <= tabs; ++tourTab_) {
      ShowTab(tourTab_);
      std::vector<RectControl*> fresh;
      for (RectControl* c : Reachable()) {
        if (toured_.count(c) == 0) fresh.push_back(c);
      }
      if (!fresh.empty()) {
        RectControl& c = *fresh[static_cast<std::size_t>(Pick(rng, 0, static_cast<Integer>(fresh.size()) - 1))];
        toured_.insert(&c);
        return "tour of tab " + std::to_string(tourTab_) + ": " + Use(c, rng);
      }
    }
    if (!tourPressed_) {
      tourPressed_ = true;
      return "tour: " + PressChart(rng);
    }
    return Act(rng);
  }

  bool TourDone() const { return tourPressed_; }

  static Integer Pick(std::mt19937_64& rng, Integer lo, Integer hi) {
    return std::uniform_int_distribution<Integer>(lo, hi)(rng);
  }

  // One user action, chosen by the walk.
  String Act(std::mt19937_64& rng) {
    auto pick = [&](Integer lo, Integer hi) { return Pick(rng, lo, hi); };
    const Integer kind = pick(0, 99);
    if (kind < 8) {
      const int tab = static_cast<int>(pick(1, Deref(window->TabPanel1()).TabCount()));
      ShowTab(tab);
      return "tab " + std::to_string(tab);
    }
    if (kind < 10) {
      // The user drags the window's corner; the locks move the controls.
      QWidget* frame = detail::FrameOf(*window);
      const int w = static_cast<int>(pick(64, 1400)), h = static_cast<int>(pick(64, 1000));
      if (frame != nullptr) frame->resize(w, h);
      QApplication::processEvents();
      return "resize " + std::to_string(w) + "x" + std::to_string(h);
    }
    if (kind < 12) return PressChart(rng);
    std::vector<RectControl*> reachable = Reachable();
    if (reachable.empty()) return "nothing to use";
    return Use(*reachable[static_cast<std::size_t>(pick(0, static_cast<Integer>(reachable.size()) - 1))], rng);
  }

  String PressChart(std::mt19937_64& rng) {
    QWidget* chart = detail::WidgetOf(Chart());
    if (chart == nullptr || !chart->isVisible()) return "chart hidden";
    QTest::mousePress(chart, Qt::LeftButton, {},
                      QPoint(static_cast<int>(Pick(rng, 0, chart->width() - 1)),
                             static_cast<int>(Pick(rng, 0, chart->height() - 1))));
    QTest::mouseRelease(chart, Qt::LeftButton);
    ++used_["ZT"];
    return "press on the chart";
  }

  // The user works the control the way its class is worked, with values the walk chooses.
  String Use(RectControl& c, std::mt19937_64& rng) {
    auto pick = [&](Integer lo, Integer hi) { return Pick(rng, lo, hi); };
    ++used_[c.Name];
    if (auto* range = dynamic_cast<RangeControl*>(&c)) {
      auto* slider = WidgetOf<QAbstractSlider>(c);
      if (pick(0, 1) == 0) {
        const Integer v = pick(range->Minimum(), range->Maximum());
        slider->setValue(static_cast<int>(v));
        return c.Name + " to " + std::to_string(v);
      }
      slider->triggerAction(pick(0, 1) == 0 ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderPageStepSub);
      return c.Name + " stepped";
    }
    if (auto* box = dynamic_cast<CheckBox*>(&c)) {
      Click(*box);
      return c.Name + " clicked";
    }
    if (auto* popup = dynamic_cast<PopupMenu*>(&c)) {
      const int row = static_cast<int>(pick(0, popup->ListCount() - 1));
      Choose(*popup, row);
      return c.Name + " row " + std::to_string(row);
    }
    if (auto* arrows = dynamic_cast<UpDownArrows*>(&c)) {
      const bool up = pick(0, 1) == 0;
      Press(*arrows, up);
      return c.Name + (up ? " up" : " down");
    }
    if (auto* button = dynamic_cast<PushButton*>(&c)) {
      Click(*button);
      return c.Name + " pressed";
    }
    if (auto* tabs = dynamic_cast<TabPanel*>(&c)) {
      const int tab = static_cast<int>(pick(0, tabs->TabCount() - 1));
      WidgetOf<QTabWidget>(c)->setCurrentIndex(tab);
      return c.Name + " tab " + std::to_string(tab);
    }
    return c.Name + " (no action for its class)";
  }

  // What must hold after every action.
  void CheckConsistent(const String& action) {
    SCOPED_TRACE(action);
    // Nothing escaped a handler: the only message boxes the walk can bring are the save's, and
    // its error only while the window is too small to leave the chart any area.
    const bool noArea = Chart().Width() <= 0 || Chart().Height() <= 0;
    for (std::size_t i = boxesSeen_; i < boxes.texts.size(); ++i) {
      const String& text = boxes.texts[i];
      EXPECT_TRUE(text.rfind(kSaved, 0) == 0 || (noArea && text.rfind(kSaveFailed, 0) == 0))
          << "unexpected message box: " << text;
    }
    boxesSeen_ = boxes.texts.size();

    // The chart's data and what it shows.
    Zentaplot& z = Chart();
    EXPECT_EQ(z.series.Ubound(), z.captions.Ubound());
    EXPECT_TRUE(Deref(z.valueLabels).empty()) << "labels left over from a drawing";
    // What the chart draws on its own surface has the control's size; a resize alone leaves
    // the last drawing as it was until the chart draws again.
    if (const QImage* image = detail::CanvasBackingImage(z); image != nullptr && image->cacheKey() != lastImage_) {
      lastImage_ = image->cacheKey();
      EXPECT_EQ(image->deviceIndependentSize().toSize(), QSize(static_cast<int>(z.Width()), static_cast<int>(z.Height())));
    }

    // Every control's widget shows what the control holds.
    for (RectControl* c : controls_) {
      QWidget* w = detail::WidgetOf(*c);
      ASSERT_NE(w, nullptr) << c->Name;
      EXPECT_EQ(w->isVisibleTo(detail::FrameOf(*window)), Shown(c)) << c->Name;
      EXPECT_EQ(w->size(), QSize(static_cast<int>(c->Width()), static_cast<int>(c->Height()))) << c->Name;
      if (auto* range = dynamic_cast<RangeControl*>(c)) {
        auto* slider = qobject_cast<QAbstractSlider*>(w);
        EXPECT_GE(range->Value(), range->Minimum()) << c->Name;
        EXPECT_LE(range->Value(), range->Maximum()) << c->Name;
        EXPECT_EQ(slider->value(), range->Value()) << c->Name;
      } else if (auto* box = dynamic_cast<CheckBox*>(c)) {
        EXPECT_EQ(qobject_cast<QCheckBox*>(w)->isChecked(), box->Value()) << c->Name;
      } else if (auto* popup = dynamic_cast<PopupMenu*>(c)) {
        EXPECT_EQ(qobject_cast<QComboBox*>(w)->currentIndex(), popup->ListIndex()) << c->Name;
      } else if (auto* tabs = dynamic_cast<TabPanel*>(c)) {
        EXPECT_EQ(qobject_cast<QTabWidget*>(w)->currentIndex(), tabs->Value()) << c->Name;
      }
    }
  }

  Ref<ChartExamples2> container_;
  std::vector<RectControl*> controls_;
  std::set<RectControl*> inContainer_;
  std::set<RectControl*> toured_;  // the controls the tour used
  int tourTab_ = 1;
  bool tourPressed_ = false;
  std::map<String, int> used_;
  std::size_t boxesSeen_ = 0;
  qint64 lastImage_ = 0;
  TempDocuments documents;
};

TEST_F(Soak, ARandomWalkOverEveryControlKeepsChartAndWindowConsistent) {
  const Integer actions = std::max<Integer>(EnvOr("ZENTAPLOT_SOAK_ACTIONS", 5000), 100);
  const auto seed = static_cast<std::uint64_t>(EnvOr("ZENTAPLOT_SOAK_SEED", 20261212));
  std::mt19937_64 walk(seed);
  std::mt19937_64 data(seed ^ 0x5eed);
  // The program's random data come from the seed too (and, unlike a scripted source, nothing
  // here remembers the draws, which would grow with the walk).
  Seam<Random::Source, &Random::SetSource> random(
      [&](Integer lo, Integer hi) { return std::uniform_int_distribution<Integer>(lo, hi)(data); });

  // Printing alternates between a printout and a cancelled dialog; copies and drags are kept
  // only as long as the next one.
  int dialogs = 0;
  Seam<PrinterDialogHandler, &SetPrinterDialogHandler> printer([&](const Ref<PrinterSetup>&) -> Ref<Graphics> {
    if (++dialogs % 2 == 0) return nullptr;
    return std::make_shared<RecordingGraphics>(Chart().Width(), Chart().Height());
  });
  Ref<Picture> copied;
  Seam<ClipboardHandler, &SetClipboardHandler> clipboard([&](const Ref<Picture>& p) { copied = p; });
  int drags = 0;
  Seam<DragHandler, &SetDragHandler> drag([&](const DragItem&) { ++drags; });

  // Peak memory is read halfway and at the end: the second half of the walk may not need
  // noticeably more than the first did.
  Integer peakAtHalf = 0;
  // The tour runs to its end however short the walk is asked to be.
  for (Integer i = 0; i < actions || !TourDone(); ++i) {
    const String action = "seed " + std::to_string(seed) + ", action " + std::to_string(i) + ": " + Next(walk);
    // As the event loop would between two clicks: timers, repaints and deferred deletions run.
    QApplication::processEvents();
    log.lines.clear();
    CheckConsistent(action);
    if (HasFailure()) break;
    if (i + 1 == actions / 2) peakAtHalf = PeakKilobytes();
  }
  ASSERT_FALSE(HasFailure());

  // Every control of every tab was used, and so was every enabled example button; only the
  // copy button, which the design disables, is out of the user's reach (the chart is pressed apart).
  std::vector<String> unreachable;
  for (RectControl* c : controls_) {
    if (c != window->ZT().get() && toured_.count(c) == 0) unreachable.push_back(c->Name);
  }
  EXPECT_EQ(unreachable, std::vector<String>{"cmdCopy"}) << "controls the user could not reach on the tour";
  EXPECT_GT(used_["ZT"], 0);
  EXPECT_GT(dialogs, 0);
  EXPECT_GT(drags, 0);

  const Integer growth = PeakKilobytes() - peakAtHalf;
  std::printf("soak: %lld actions, seed %llu, peak memory %lld kB at half way, grew %lld kB since\n",
              static_cast<long long>(actions), static_cast<unsigned long long>(seed),
              static_cast<long long>(peakAtHalf), static_cast<long long>(growth));
  // The sanitizers hold freed memory back in quarantine on purpose, so only the plain build
  // can judge growth; the sanitizer build checks for leaks instead.
  if (!kSanitized) {
    EXPECT_LT(growth, 8 * 1024 + peakAtHalf / 10) << "peak memory grew with the number of actions";
  }
}

}  // namespace
