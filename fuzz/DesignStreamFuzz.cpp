// The design-stream decoder on arbitrary bytes, against every control class, on controls alone
// and on controls that already have their widget in an open window: a stream either applies
// completely or is refused with a RuntimeException that leaves the control as it was, and
// nothing is read outside the stream.
#include <fuzzer/FuzzedDataProvider.h>

#include <QCoreApplication>

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "chart/Zentaplot.h"
#include "platform/Application.h"
#include "platform/Control.h"
#include "platform/Controls.h"
#include "platform/MassPropertySetter.h"
#include "platform/Menu.h"
#include "platform/Window.h"
#include "support/Check.h"
#include "support/Values.h"

using namespace zp;

namespace {

struct ControlClass {
  const char* name;
  std::function<Ref<Object>()> make;
  // Whether the control may be given a widget in the open window. Canvases are left out: a
  // design may size a control far beyond any screen, and a canvas's backing image follows
  // its size.
  bool attachable;
};

template <class C>
ControlClass Of(const char* name, bool attachable) {
  return {name, [] { return std::make_shared<C>(); }, attachable};
}

// New classes go at the end: the committed inputs choose a class by its place in this list.
const std::vector<ControlClass>& Classes() {
  static const std::vector<ControlClass> classes = {
      Of<Control>("Control", false),         Of<RectControl>("RectControl", false),
      Of<Canvas>("Canvas", false),           Of<Zentaplot>("Zentaplot", false),
      Of<Label>("Label", true),              Of<Slider>("Slider", true),
      Of<ScrollBar>("ScrollBar", true),      Of<CheckBox>("CheckBox", true),
      Of<PushButton>("PushButton", true),    Of<PopupMenu>("PopupMenu", true),
      Of<TabPanel>("TabPanel", true),        Of<UpDownArrows>("UpDownArrows", true),
      Of<Window>("Window", false),           Of<ContainerControl>("ContainerControl", false),
      Of<MenuItem>("MenuItem", false),       Of<MenuBar>("MenuBar", false),
      Of<QuitMenuItem>("QuitMenuItem", false), Of<Application>("Application", false),
  };
  return classes;
}

// One open window for the whole run; each attached control replaces the previous one.
Window& Host() {
  static const Ref<Window> host = [] {
    auto w = std::make_shared<Window>();
    w->SetWidth(300);
    w->SetHeight(200);
    w->Constructor();
    return w;
  }();
  return *host;
}

// Every declaration of the class and its bases, including those a nearer one hides.
std::vector<const PropertyInfo*> Declarations(const ClassInfo& info) {
  std::vector<const PropertyInfo*> out;
  for (const ClassInfo* c = &info; c != nullptr; c = c->Base()) {
    for (const auto& p : c->Properties()) out.push_back(&p);
  }
  return out;
}

std::map<const PropertyInfo*, PropertyValue> Snapshot(const Object& o) {
  std::map<const PropertyInfo*, PropertyValue> values;
  const ClassInfo& info = o.GetClassInfo();
  for (const PropertyInfo* p : Declarations(info)) {
    const PropertyInfo* nearest = info.Find(p->name);
    if (nearest == p && p->get) values[p] = p->get(o);
  }
  return values;
}

void PutLE(std::vector<std::uint8_t>& out, std::uint64_t v, std::size_t width) {
  for (std::size_t i = 0; i < width; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

std::size_t WidthOf(PropertyType type) {
  switch (type) {
    case PropertyType::Boolean:
    case PropertyType::FontUnit: return 1;
    case PropertyType::Single:
    case PropertyType::Color:
    case PropertyType::String: return 4;
    default: return 8;
  }
}

// A stream of entries that name declared properties (in any letter case), so the fuzzer
// reaches the value readers without having to guess names; values and widths still come from
// the input and may be wrong.
std::vector<std::uint8_t> NamedEntries(FuzzedDataProvider& in, const ClassInfo& info) {
  auto declared = Declarations(info);
  std::vector<std::uint8_t> out;
  while (in.remaining_bytes() > 0 && out.size() < 4096) {
    const PropertyInfo* p = declared[in.ConsumeIntegralInRange<std::size_t>(0, declared.size() - 1)];
    auto flips = in.ConsumeIntegral<std::uint32_t>();
    for (std::size_t i = 0; i < p->name.size(); ++i) {
      char c = p->name[i];
      if ((flips >> (i % 32)) & 1) c = static_cast<char>(c ^ 0x20 * ((c | 0x20) >= 'a' && (c | 0x20) <= 'z'));
      out.push_back(static_cast<std::uint8_t>(c));
    }
    out.push_back(0x20);
    switch (in.ConsumeIntegralInRange(0, 7)) {
      case 0: {  // a value of any length
        auto raw = in.ConsumeBytes<std::uint8_t>(in.ConsumeIntegralInRange<std::size_t>(0, 12));
        out.insert(out.end(), raw.begin(), raw.end());
        break;
      }
      default: {  // a value of the declared width
        if (p->type == PropertyType::String) {
          auto text = in.ConsumeRandomLengthString(64);
          std::uint64_t count = in.ConsumeProbability<float>() < 0.95f ? text.size() : in.ConsumeIntegral<std::uint32_t>();
          PutLE(out, count, 4);
          out.insert(out.end(), text.begin(), text.end());
        } else if (p->type == PropertyType::Boolean) {
          out.push_back(in.ConsumeProbability<float>() < 0.9f ? in.ConsumeBool() : in.ConsumeIntegral<std::uint8_t>());
        } else {
          PropertyValue v;
          std::uint64_t bits = 0;
          if (zp::fuzz::PickValue(in, p->type, v)) {
            std::visit(
                [&](const auto& x) {
                  using T = std::decay_t<decltype(x)>;
                  if constexpr (std::is_same_v<T, String>) {
                  } else if constexpr (std::is_same_v<T, FontUnitValue>) {
                    bits = x.code;
                  } else {
                    std::memcpy(&bits, &x, sizeof x);
                  }
                },
                v);
          }
          PutLE(out, bits, WidthOf(p->type));
        }
        break;
      }
    }
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A control that leaves the window lets its widget go later, as the event loop allows; run
  // those deletions here, where no event loop runs, so widgets do not pile up across inputs.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  FuzzedDataProvider in(data, size);
  const auto& classes = Classes();
  const ControlClass& cls = classes[in.ConsumeIntegralInRange<std::size_t>(0, classes.size() - 1)];
  Ref<Object> target = cls.make();
  const ClassInfo& info = target->GetClassInfo();
  const bool attached = cls.attachable && in.ConsumeBool();
  if (attached) Host()._AddControl("fuzzed", std::static_pointer_cast<Control>(target));

  // The stream is copied into a buffer of its exact size, so ASan sees any read past its end.
  std::vector<std::uint8_t> stream;
  if (in.ConsumeBool()) {
    stream = in.ConsumeRemainingBytes<std::uint8_t>();
  } else {
    stream = NamedEntries(in, info);
  }
  auto exact = std::make_unique<std::uint8_t[]>(stream.size());
  std::copy(stream.begin(), stream.end(), exact.get());
  PropertyStream view(exact.get(), stream.size());

  auto before = Snapshot(*target);
  std::vector<DecodedEntry> entries;
  bool decoded = true;
  try {
    entries = DecodeStream(info, view);
  } catch (const RuntimeException&) {
    decoded = false;
  }
  try {
    RuntimeMassPropertySetter(*target, view);
  } catch (const RuntimeException& e) {
    // Refused: nothing of the stream may have reached the control.
    auto after = Snapshot(*target);
    for (const auto& [p, value] : before) {
      ZP_FUZZ_CHECK(zp::fuzz::SameValue(after[p], value), "%s.%s changed by a refused stream (%s)", cls.name,
                    p->name.c_str(), e.Message.c_str());
    }
    return 0;
  }
  ZP_FUZZ_CHECK(decoded, "%s: the setter applied a stream that the decoder refuses", cls.name);
  if (attached) {
    // The user resizes the window: the control's locks move it from whatever the design said.
    Host().SetWidth(200 + static_cast<Integer>(size % 300));
    Host().SetHeight(150 + static_cast<Integer>(size % 200));
  }
  // Controls may bring a value into range (a slider's value, a pop-up's row), so what each
  // property holds afterwards is the control's business; reading it back must still work.
  for (const auto& e : entries) {
    if (e.property->get) (void)e.property->get(*target);
  }
  return 0;
}
