// Made-up chart data: series named from a word list, value indexes labelled with number words.
// None of these draws; the caller picks the chart kind and redraws.
#include "app/Window1.h"
#include "app/demo/ExampleData.h"
#include "platform/Random.h"
#include "platform/Text.h"

namespace zp {

// Builds one series per step of the series slider, each holding one value per step of the value
// slider, drawn between nValueMin and nValueMax. Series i takes field i of the name list, and
// value j is labelled with field j of the number words. With 2 series and 3 values, the legend is
// "one,two,three".
void Window1::GenRandomData() {
  Random random;
  ZT()->resetChart();
  ZT()->clearValues();
  for (Integer i = 1; i <= sldSeriesCount()->Value(); ++i) {
    String values;
    for (Integer j = 1; j <= sldValueCount()->Value(); ++j) {
      values += Str(random.InRange(nValueMin, nValueMax));
      // Commas go only between values, so three values give "a,b,c" with nothing trailing.
      if (j < sldValueCount()->Value()) values += ",";
    }
    ZT()->addSeries(NthField(demo::NameList, ",", i), values);
  }
  String legend;
  for (Integer j = 1; j <= sldValueCount()->Value(); ++j) {
    legend += NthField(demo::NumberWords, ",", j);
    if (j < sldValueCount()->Value()) legend += ",";
  }
  ZT()->title = String(demo::RandomTitle);
  ZT()->addLegend(legend);
}

void Window1::GenRandomSingleSeries(Integer (*draw)(Random& random)) {
  Random random;
  ZT()->resetChart();
  ZT()->clearValues();
  String values;
  String legend;
  for (Integer i = 1; i <= sldValueCount()->Value(); ++i) {
    values += Str(draw(random));
    legend += NthField(demo::NumberWords, ",", i);
    if (i < sldValueCount()->Value()) {
      values += ",";
      legend += ",";
    }
  }
  // Unlike GenRandomData, the name comes from a randomly chosen field rather than by position, and
  // it also becomes the title.
  String name = NthField(demo::NameList, ",", random.InRange(1, CountFields(demo::NameList, ",")));
  ZT()->addSeries(name, values);
  ZT()->addLegend(legend);
  ZT()->title = name;
}

void Window1::GenRandomData2() {
  GenRandomSingleSeries([](Random& random) { return random.InRange(1, 1000000); });
}

void Window1::GenRandomData3() {
  GenRandomSingleSeries([](Random& random) {
    // Magnitude and sign come from separate draws, so values fall on either side of zero but keep
    // away from it.
    Integer magnitude = random.InRange(10, 20);
    return random.InRange(1, 2) == 1 ? -magnitude : magnitude;
  });
}

}  // namespace zp
