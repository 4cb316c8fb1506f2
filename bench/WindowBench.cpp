// Start-up as the user sees it: the main window built offscreen with its 50 controls and designs,
// opened (which shows and draws its first example) and painted once. In the same rounds a Qt
// program builds the same window by hand: the same standard widgets at the same places, and in the
// chart's place a widget showing the first example drawn by plain QPainter.
#include <benchmark/benchmark.h>

#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTextEdit>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DemoWindow.h"
#include "Measure.h"
#include "Surfaces.h"
#include "Targets.h"
#include "platform/RecordingGraphics.h"
#include "platform/detail/Peer.h"

namespace bench {
namespace {

// One widget of the demo's window as a plain Qt program would make it.
struct Part {
  std::function<QWidget*(QWidget* parent)> make;
  QRect geometry;
};

// The chart's place in the plain window: when built, it makes the first example's drawing calls, as
// the chart made them, through plain QPainter, and it shows that picture.
class PlainChart : public QWidget {
 public:
  PlainChart(QWidget* parent, const zp::RecordingGraphics& drawing)
      : QWidget(parent), picture_(static_cast<int>(drawing.Width()), static_cast<int>(drawing.Height())) {
    using Op = zp::RecordingGraphics::Op;
    for (const zp::RecordingGraphics::Call& c : drawing.calls) {
      picture_.ForeColor = c.color;
      picture_.PenWidth = c.penWidth;
      picture_.PenHeight = c.penHeight;
      picture_.TextSize = c.textSize;
      switch (c.op) {
        case Op::Line: picture_.DrawLine(c.x, c.y, c.w, c.h); break;
        case Op::Rect: picture_.DrawRect(c.x, c.y, c.w, c.h); break;
        case Op::FillRect: picture_.FillRect(c.x, c.y, c.w, c.h); break;
        case Op::FillOval: picture_.FillOval(c.x, c.y, c.w, c.h); break;
        case Op::FillPolygon: picture_.FillPolygon(c.points); break;
        case Op::String: picture_.DrawString(c.text, c.x, c.y, c.wrapWidth); break;
      }
    }
  }
  void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(QPointF(0, 0), picture_.Image()); }

 private:
  PlainPainterSurface picture_;
};

template <class W>
std::function<QWidget*(QWidget*)> Titled(const QString& text) {
  return [text](QWidget* parent) { return new W(text, parent); };
}

template <class W>
std::function<QWidget*(QWidget*)> Made(std::function<void(W&)> setUp) {
  return [setUp](QWidget* parent) {
    auto* widget = new W(parent);
    setUp(*widget);
    return widget;
  };
}

// The standard widgets of the window, read from a built one: each control's widget, and the
// window's menu bar with its menus. Widgets that a standard widget makes for itself (a tab widget's
// bar, a combo box's list) come with it.
std::vector<Part> PartsOf(QWidget& window, QWidget& chartWidget, const zp::RecordingGraphics& drawing) {
  std::vector<Part> parts;
  for (QWidget* w : window.findChildren<QWidget*>()) {
    const QRect g(w->mapTo(&window, QPoint(0, 0)), w->size());
    if (w == &chartWidget) {
      parts.push_back({[&drawing](QWidget* p) { return new PlainChart(p, drawing); }, g});
    } else if (auto* b = qobject_cast<QPushButton*>(w)) {
      parts.push_back({Titled<QPushButton>(b->text()), g});
    } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
      parts.push_back({Titled<QCheckBox>(c->text()), g});
    } else if (auto* r = qobject_cast<QRadioButton*>(w)) {
      parts.push_back({Titled<QRadioButton>(r->text()), g});
    } else if (auto* l = qobject_cast<QLabel*>(w); l && !l->parentWidget()->inherits("QAbstractButton")) {
      parts.push_back({Titled<QLabel>(l->text()), g});
    } else if (auto* e = qobject_cast<QLineEdit*>(w); e && !qobject_cast<QComboBox*>(e->parentWidget())) {
      parts.push_back({Titled<QLineEdit>(e->text()), g});
    } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
      parts.push_back({Titled<QTextEdit>(t->toPlainText()), g});
    } else if (auto* s = qobject_cast<QSlider*>(w)) {
      const int min = s->minimum(), max = s->maximum(), value = s->value();
      const Qt::Orientation o = s->orientation();
      parts.push_back({Made<QSlider>([=](QSlider& slider) {
                         slider.setOrientation(o);
                         slider.setRange(min, max);
                         slider.setValue(value);
                       }),
                       g});
    } else if (auto* box = qobject_cast<QComboBox*>(w)) {
      QStringList items;
      for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
      parts.push_back({Made<QComboBox>([items](QComboBox& combo) { combo.addItems(items); }), g});
    } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
      QStringList titles;
      for (int i = 0; i < tabs->count(); ++i) titles << tabs->tabText(i);
      parts.push_back({Made<QTabWidget>([titles](QTabWidget& tab) {
                         for (const QString& title : titles) tab.addTab(new QWidget, title);
                       }),
                       g});
    } else if (auto* bar = qobject_cast<QMenuBar*>(w)) {
      std::vector<std::pair<QString, QStringList>> menus;
      for (QAction* a : bar->actions()) {
        QStringList items;
        if (a->menu()) {
          for (QAction* item : a->menu()->actions()) items << item->text();
        }
        menus.emplace_back(a->text(), items);
      }
      parts.push_back({Made<QMenuBar>([menus](QMenuBar& menuBar) {
                         for (const auto& [title, items] : menus) {
                           QMenu* menu = menuBar.addMenu(title);
                           for (const QString& item : items) menu->addAction(item);
                         }
                       }),
                       g});
    }
  }
  return parts;
}

// Closing a window is not timed; deleting its widgets keeps the rounds from piling up windows.
void BuildWindow(benchmark::State& state) {
  SeededRandom random;
  // A window opened first, closed before the timing (the demo's window is one of a kind), gives the
  // plain window its widgets and the first example's drawing calls.
  std::vector<Part> parts;
  QSize size;
  auto drawing = std::make_shared<zp::RecordingGraphics>(kChartWidth, kChartHeight);
  {
    DemoWindow demo;
    zp::Zentaplot& chart = demo.Chart();
    chart.SetGraphics(drawing);
    chart.redraw();
    chart.SetGraphics(nullptr);
    QWidget* chartWidget = zp::detail::WidgetOf(chart);
    QWidget& shown = *chartWidget->window();
    parts = PartsOf(shown, *chartWidget, *drawing);
    size = shown.size();
  }

  auto buildDemo = [] {
    zp::Ref<MainWindow> window = zp::Window1();
    QApplication::processEvents();
    return [window]() mutable {
      window->Close();
      window.reset();
    };
  };
  auto buildPlain = [&] {
    auto* window = new QWidget;
    window->resize(size);
    for (const Part& part : parts) part.make(window)->setGeometry(part.geometry);
    window->show();
    QApplication::processEvents();
    return [window] { window->deleteLater(); };
  };

  Timing timing, plain;
  for (auto _ : state) {
    for (int round = 0; round < Rounds(15); ++round) {
      // In turn, the demo first in even rounds and the plain window first in odd ones.
      for (int k = 0; k < 2; ++k) {
        const bool isDemo = (k == 0) == (round % 2 == 0);
        const double cpu0 = CpuSeconds(), wall0 = WallSeconds();
        std::function<void()> close = isDemo ? std::function<void()>(buildDemo()) : buildPlain();
        Timing& t = isDemo ? timing : plain;
        t.cpuRounds.push_back(CpuSeconds() - cpu0);
        t.fastestRounds.push_back(t.cpuRounds.back());  // one build per round: its only sample
        t.wallRounds.push_back(WallSeconds() - wall0);
        close();
        QApplication::processEvents();
        DeleteClosedWidgets();
      }
    }
    timing.cpu = Median(timing.cpuRounds);
    timing.wall = Median(timing.wallRounds);
    plain.cpu = Median(plain.cpuRounds);
    plain.wall = Median(plain.wallRounds);
    state.SetIterationTime(timing.cpu);
  }
  Row row = RowOf(kWindowStart, timing);
  SetReference(row, "plain Qt window of the same widgets", plain);
  row.evidence = std::to_string(parts.size()) + " widgets, " + std::to_string(drawing->calls.size()) + " drawing calls";
  Record(std::move(row));
}

const bool registered = [] {
  Rounded(benchmark::RegisterBenchmark(kWindowStart.c_str(), BuildWindow), benchmark::kMillisecond);
  return true;
}();

}  // namespace
}  // namespace bench
