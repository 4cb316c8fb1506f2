#pragma once
// The "Bar Chart 2" picture drawn with plain QPainter calls and no chart code: what the same
// pixels cost without the component. The layout follows the chart's own arithmetic.
#include <QImage>
#include <QStaticText>
#include <QString>
#include <map>
#include <utility>
#include <vector>

class QPainter;

namespace bench {

class BarChart2Reference {
 public:
  BarChart2Reference(int width, int height);
  void Draw();
  const QImage& Image() const { return image_; }

  struct Month {
    QString caption;
    std::vector<int> numbers;
  };

 private:
  struct Text {
    QStaticText text;
    int width = 0, ascent = 0;
  };
  const Text& Cached(QPainter& p, const QString& text);
  void DrawLeft(QPainter& p, const QString& text, int x, int baseline);
  void DrawCentered(QPainter& p, const QString& text, int x, int baseline);

  QImage image_;
  std::vector<Month> sales_;
  std::map<std::pair<int, QString>, Text> texts_;  // by pixel size and text
};

}  // namespace bench
