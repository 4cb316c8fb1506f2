/*
 * Checks the byte layout the d:: helpers build and how _SetProperties and DecodeStream read it
 * back. Each entry is a name, one space and a value whose width comes from the target class's
 * nearest declaration of that name. Sample covers each declared type, and Toggle redeclares Value
 * as Boolean so the chosen width becomes visible. The decoder tests cover values, letter case,
 * zero bytes and empty streams. They also check that errors name the entry number and offset and
 * that a rejected stream leaves the target untouched.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Control.h"
#include "platform/DesignStream.h"
#include "platform/MassPropertySetter.h"

using namespace zp;
namespace d = zp::design;

namespace {

// Each int is truncated to its low byte, so the expected byte lists can use plain literals such as
// 0xFF.
std::vector<std::uint8_t> Bytes(std::initializer_list<int> list) {
  std::vector<std::uint8_t> out;
  for (int b : list) out.push_back(static_cast<std::uint8_t>(b));
  return out;
}

// Copies a compile-time encoded stream into a vector so it can be compared with the expected bytes
// or cut short.
template <std::size_t N>
std::vector<std::uint8_t> Bytes(const std::array<std::uint8_t, N>& a) {
  return {a.begin(), a.end()};
}

// One class of each declared type, with a base that declares a name again under another type,
// so the width chosen by the nearest declaration is visible.
class Sample : public Object {
 public:
  bool flag = false;
  // Backs both Number and Style, so a Style entry written later overwrites a Number entry.
  Integer number = 0;
  String text;
  float single = 0;
  double real = 0;
  Color color = 0;
  FontUnitValue unit;
  Integer Value = 0;

  static const ClassInfo& StaticClassInfo() {
    // Items is declared as an object with no field behind it. Naming it in a stream is an error.
    static const ClassInfo info("Sample", &Object::StaticClassInfo(),
                                {
                                    FieldProperty("Flag", PropertyType::Boolean, &Sample::flag),
                                    FieldProperty("Number", PropertyType::Integer, &Sample::number),
                                    FieldProperty("Style", PropertyType::Enumeration, &Sample::number),
                                    FieldProperty("Text", PropertyType::String, &Sample::text),
                                    FieldProperty("Size", PropertyType::Single, &Sample::single),
                                    FieldProperty("Real", PropertyType::Double, &Sample::real),
                                    FieldProperty("Color", PropertyType::Color, &Sample::color),
                                    FieldProperty("Unit", PropertyType::FontUnit, &Sample::unit),
                                    FieldProperty("Value", PropertyType::Integer, &Sample::Value),
                                    ObjectProperty("Items"),
                                });
    return info;
  }
  // The override is how the decoder finds the object's actual class and therefore its nearest
  // declarations.
  const ClassInfo& GetClassInfo() const override { return StaticClassInfo(); }
};

// Toggle's Value is a Boolean stored in checked. Sample's Integer Value field still exists, but a
// stream read through Toggle never reaches it.
class Toggle : public Sample {
 public:
  bool checked = false;
  static const ClassInfo& StaticClassInfo() {
    static const ClassInfo info("Toggle", &Sample::StaticClassInfo(),
                                {FieldProperty("Value", PropertyType::Boolean, &Toggle::checked)});
    return info;
  }
  const ClassInfo& GetClassInfo() const override { return StaticClassInfo(); }
};

}  // namespace

TEST(DesignEncoder, WritesEachTypeInItsExactBytes) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> encoded, expected;
  };
  // Integers are eight little-endian bytes, so 768 becomes 00 03 followed by six zeros, and the
  // 32-bit minimum fills its upper four bytes with FF. Text is a four-byte little-endian count
  // followed by raw bytes, with NUL and UTF-8 kept as they are. A color writes 0x123456 as 56 34
  // 12 00, lowest byte first. A font unit is one byte.
  const Case cases[] = {
      {"Integer 768", Bytes(d::Stream(d::Int("Width", 768))),
       Bytes({'W', 'i', 'd', 't', 'h', ' ', 0x00, 0x03, 0, 0, 0, 0, 0, 0})},
      {"no array marker", Bytes(d::Stream(d::Int("Index", -2147483648LL))),
       Bytes({'I', 'n', 'd', 'e', 'x', ' ', 0x00, 0x00, 0x00, 0x80, 0xFF, 0xFF, 0xFF, 0xFF})},
      {"Boolean True", Bytes(d::Stream(d::Bool("V", true))), Bytes({'V', ' ', 1})},
      {"Boolean False", Bytes(d::Stream(d::Bool("V", false))), Bytes({'V', ' ', 0})},
      {"empty text", Bytes(d::Stream(d::Text("HelpTag", ""))),
       Bytes({'H', 'e', 'l', 'p', 'T', 'a', 'g', ' ', 0, 0, 0, 0})},
      {"text with NUL", Bytes(d::Stream(d::Text("T", "a\0b"))), Bytes({'T', ' ', 3, 0, 0, 0, 'a', 0, 'b'})},
      {"UTF-8 text", Bytes(d::Stream(d::Text("T", "\xC3\xA9"))), Bytes({'T', ' ', 2, 0, 0, 0, 0xC3, 0xA9})},
      {"Single 14", Bytes(d::Stream(d::Single("S", 14.0f))), Bytes({'S', ' ', 0x00, 0x00, 0x60, 0x41})},
      {"Double 1", Bytes(d::Stream(d::Real("R", 1.0))), Bytes({'R', ' ', 0, 0, 0, 0, 0, 0, 0xF0, 0x3F})},
      {"Color 333333", Bytes(d::Stream(d::Rgb("C", 0x333333))), Bytes({'C', ' ', 0x33, 0x33, 0x33, 0x00})},
      {"Color FFFFFF", Bytes(d::Stream(d::Rgb("C", 0xFFFFFF))), Bytes({'C', ' ', 0xFF, 0xFF, 0xFF, 0x00})},
      {"Color 123456", Bytes(d::Stream(d::Rgb("C", 0x123456))), Bytes({'C', ' ', 0x56, 0x34, 0x12, 0x00})},
      {"font unit 4", Bytes(d::Stream(d::Unit("TextUnit", 4))),
       Bytes({'T', 'e', 'x', 't', 'U', 'n', 'i', 't', ' ', 4})},
      {"two entries back to back", Bytes(d::Stream(d::Bool("A", true), d::Unit("B", 1))),
       Bytes({'A', ' ', 1, 'B', ' ', 1})},
  };
  for (const Case& c : cases) EXPECT_EQ(c.encoded, c.expected) << c.what;
}

TEST(DesignEncoder, EncodesAtCompileTime) {
  constexpr auto stream = d::Stream(d::Int("Width", 768), d::Text("Title", "Zentaplot - v"));
  // The expected size is "Width " (6 bytes), 8 value bytes, "Title " (6), a 4-byte count and 13
  // title characters. Bytes 6 and 7 are 768's low bytes, and byte 14 begins the second name.
  static_assert(stream.size() == 6 + 8 + 6 + 4 + 13);
  static_assert(stream[6] == 0x00 && stream[7] == 0x03 && stream[14] == 'T');
  // The encoded array converts to a PropertyStream of the same length.
  PropertyStream view = stream;
  EXPECT_EQ(view.size(), stream.size());
}

TEST(DesignDecoder, ReadsEveryTypeAndGivesTheValuesInOrder) {
  constexpr auto stream =
      d::Stream(d::Bool("Flag", true), d::Int("Number", -5), d::Text("Text", "a\0b"), d::Single("Size", 14.0f),
                d::Real("Real", 99999.0), d::Rgb("Color", 0x333333), d::Unit("Unit", 4), d::Int("Style", 2));
  Sample s;
  _SetProperties(s, stream);
  EXPECT_TRUE(s.flag);
  EXPECT_EQ(s.number, 2);  // Style, written last, shares the field
  EXPECT_EQ(s.text, String("a\0b", 3));
  EXPECT_EQ(s.single, 14.0f);
  EXPECT_EQ(s.real, 99999.0);
  EXPECT_EQ(s.color, 0x333333u);
  EXPECT_EQ(s.unit.code, 4);

  // Each entry's offset is where its name starts. Entry 1 begins at 6 because "Flag " takes five
  // bytes and its Boolean one more.
  auto entries = DecodeStream(Sample::StaticClassInfo(), stream);
  ASSERT_EQ(entries.size(), 8u);
  EXPECT_EQ(entries[1].offset, 6u);  // "Flag " and its one byte
  EXPECT_EQ(std::get<Integer>(entries[1].value), -5);
}

TEST(DesignDecoder, TakesTheWidthFromTheNearestDeclaration) {
  // One name, two widths: Boolean on the derived class, Integer on its base.
  constexpr auto oneByte = d::Stream(d::Bool("Value", true), d::Int("Number", 7));
  constexpr auto eightBytes = d::Stream(d::Int("Value", 42), d::Int("Number", 7));
  Toggle t;
  _SetProperties(t, oneByte);
  EXPECT_TRUE(t.checked);
  EXPECT_EQ(t.Value, 0);
  EXPECT_EQ(t.number, 7);
  Sample s;
  _SetProperties(s, eightBytes);
  EXPECT_EQ(s.Value, 42);
  EXPECT_EQ(s.number, 7);
  // Read through Toggle, Value takes only the first byte of 42's eight, and 42 is not a valid
  // Boolean byte.
  EXPECT_THROW(_SetProperties(t, eightBytes), RuntimeException);  // 42 is no Boolean byte
}

TEST(DesignDecoder, MatchesNamesInAnyLetterCase) {
  constexpr auto stream = d::Stream(d::Int("NUMBER", 3), d::Text("text", "x"), d::Bool("fLaG", true));
  Sample s;
  _SetProperties(s, stream);
  EXPECT_EQ(s.number, 3);
  EXPECT_EQ(s.text, "x");
  EXPECT_TRUE(s.flag);
}

// Zero bytes inside values, such as an empty text's count or 768's high bytes, must not end
// decoding. The Visible entry at the very end must still be applied.
TEST(DesignDecoder, ReadsPastZeroBytesToTheEnd) {
  constexpr auto stream = d::Stream(d::Int("Width", 768), d::Int("Height", 628), d::Text("Name", ""),
                                    d::Int("Index", -2147483648LL), d::Text("HelpTag", ""), d::Bool("Visible", false));
  Canvas c;
  // Presetting the tag shows that an empty text value overwrites it instead of being skipped.
  c.SetHelpTag("old");
  _SetProperties(c, stream);
  EXPECT_EQ(c.Width(), 768);
  EXPECT_EQ(c.Height(), 628);
  EXPECT_EQ(c.Index, -2147483648LL);
  EXPECT_EQ(c.HelpTag(), "");
  EXPECT_FALSE(c.Visible());
}

// Entries are numbered from 1. Offset 15 is where the second entry starts, after "Number " (7
// bytes) and its eight value bytes.
TEST(DesignDecoder, RejectsMalformedStreamsWithTheEntryAndOffset) {
  const auto good = Bytes(d::Stream(d::Int("Number", 1), d::Text("Text", "abc")));
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* message;
  };
  std::vector<Case> cases = {
      {"undeclared name", Bytes(d::Stream(d::Int("Number", 1), d::Int("Nope", 1))),
       "entry 2 at offset 15: \"Nope\" is not a property of Sample"},
      {"object-typed name", Bytes(d::Stream(d::Int("Items", 1))), "entry 1 at offset 0: \"Items\" holds an object"},
      {"name without space", Bytes({'N', 'u', 'm'}), "entry 1 at offset 0: its name has no space"},
      {"empty name", Bytes({' ', 1}), "entry 1 at offset 0: its name is empty"},
      {"Boolean other than 0 or 1", Bytes({'F', 'l', 'a', 'g', ' ', 2}), "holds 2, not 0 or 1"},
  };
  // Every cut inside the last value, and inside the text's count.
  for (std::size_t cut = 15 + 5; cut < good.size(); ++cut) {
    cases.push_back({"cut inside a value",
                     std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<long>(cut)),
                     "entry 2 at offset 15: the value of \"Text\" needs"});
  }
  // A count far beyond the end must not be trusted.
  cases.push_back({"huge text count", Bytes({'T', 'e', 'x', 't', ' ', 0xFF, 0xFF, 0xFF, 0xFF, 'a'}),
                   "needs 4294967295 bytes at offset 9 but the stream has 1 left"});
  for (const Case& c : cases) {
    Sample s;
    // The preset 99 reveals any partial application. In the undeclared-name case, a valid Number
    // entry comes before the bad one, yet it must not be applied.
    s.number = 99;
    try {
      // Copy into an exact-size heap block so a read past the end would be caught by sanitizers.
      std::vector<std::uint8_t> exact(c.bytes);
      exact.shrink_to_fit();
      _SetProperties(s, PropertyStream(exact.data(), exact.size()));
      ADD_FAILURE() << c.what << ": no exception";
    } catch (const RuntimeException& e) {
      // Each message must contain both the case's specific detail and the common prefix naming the
      // target class.
      EXPECT_NE(String(e.Message).find(c.message), String::npos) << c.what << ": " << e.Message;
      EXPECT_NE(String(e.Message).find("Design stream for Sample"), String::npos) << c.what;
    }
    EXPECT_EQ(s.number, 99) << c.what << ": a malformed stream changed the target";
  }
}

// A stream with no bytes is valid. It applies nothing and decodes to no entries.
TEST(DesignDecoder, AnEmptyStreamSetsNothing) {
  Sample s;
  EXPECT_NO_THROW(_SetProperties(s, PropertyStream{}));
  EXPECT_TRUE(DecodeStream(Sample::StaticClassInfo(), PropertyStream{}).empty());
}
