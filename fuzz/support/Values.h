/*
 * Draws property values from fuzz input. PickValue switches on the declared PropertyType and hands
 * off to PickInteger, PickDouble or PickColor, or reads a bool, byte or string straight from the
 * provider. Each Pick function first reads a selector from the input and then the value, so the
 * input bytes decide both the kind of value and the value itself. SameValue lets a caller compare
 * a property before and after an operation when NaN may be involved.
 */
#pragma once
// Property values for fuzzing: raw values from the input mixed with the ones that break
// arithmetic (zero, signs, the ends of each range, non-finite reals).
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "platform/Properties.h"

namespace zp::fuzz {

inline Integer PickInteger(FuzzedDataProvider& in) {
  static constexpr Integer kEdges[] = {
      0, 1, -1, 2, 3, 4, 5, 10, 12, 20, 100, -100, 255, 1000, 100000, -100000, 1 << 20,
      2147483647LL, -2147483648LL, 2147483648LL, 4294967296LL, 1LL << 53,
      std::numeric_limits<Integer>::max(), std::numeric_limits<Integer>::min(),
      std::numeric_limits<Integer>::max() / 2, std::numeric_limits<Integer>::min() / 2};
  // Selector 0 takes a value from the edge table, 1 and 2 take values from narrow ranges, and 3
  // takes any 64-bit pattern.
  switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0: return in.PickValueInArray(kEdges);
    case 1: return in.ConsumeIntegralInRange<Integer>(-50, 500);
    case 2: return in.ConsumeIntegralInRange<Integer>(-5, 5);
    default: return in.ConsumeIntegral<Integer>();
  }
}

inline Double PickDouble(FuzzedDataProvider& in) {
  static constexpr Double kEdges[] = {
      0.0, -0.0, 1.0, -1.0, 0.5, 0.2, 5.0, 10.0, 100.0, 99999.0, -99999.0, 1e-300, -1e-300,
      4.9e-324, 1e15, 1e300, -1e300, std::numeric_limits<Double>::max(), std::numeric_limits<Double>::lowest(),
      std::numeric_limits<Double>::infinity(), -std::numeric_limits<Double>::infinity(),
      std::numeric_limits<Double>::quiet_NaN(), 9.2233720368547758e18, -9.2233720368547758e18};
  switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0: return in.PickValueInArray(kEdges);
    // Whole numbers stored as doubles, so results that should come out exact can be checked.
    case 1: return static_cast<Double>(in.ConsumeIntegralInRange<Integer>(-1000, 100000));
    case 2: return in.ConsumeFloatingPointInRange<Double>(-1e6, 1e6);
    default: return in.ConsumeFloatingPoint<Double>();
  }
}

inline Color PickColor(FuzzedDataProvider& in) {
  static constexpr Color kEdges[] = {0x000000, 0xFFFFFF, 0xFF000000, 0xFFFFFFFF, 0x80FF8000, 0x333333};
  return in.ConsumeBool() ? in.PickValueInArray(kEdges) : in.ConsumeIntegral<Color>();
}

// A value of the property's declared type, or nothing for types that are not plain values.
inline bool PickValue(FuzzedDataProvider& in, PropertyType type, PropertyValue& out) {
  switch (type) {
    case PropertyType::Boolean: out = in.ConsumeBool(); return true;
    case PropertyType::Integer:
    case PropertyType::Enumeration: out = PickInteger(in); return true;
    case PropertyType::Double: out = PickDouble(in); return true;
    // Single reuses the double picks and narrows them to float.
    case PropertyType::Single: out = static_cast<float>(PickDouble(in)); return true;
    case PropertyType::Color: out = PickColor(in); return true;
    // Takes one raw byte, with no check on which units exist.
    case PropertyType::FontUnit: out = FontUnitValue{in.ConsumeIntegral<std::uint8_t>()}; return true;
    case PropertyType::String: out = in.ConsumeRandomLengthString(64); return true;
    // Returns false and leaves out unchanged, so the caller skips the property.
    case PropertyType::Object: return false;
  }
  return false;
}

// Equality that treats a NaN as equal to itself, so "unchanged" can be checked.
inline bool SameValue(const PropertyValue& a, const PropertyValue& b) {
  // Matching alternatives also keep the std::get calls below from throwing.
  if (a.index() != b.index()) return false;
  if (const double* x = std::get_if<double>(&a)) {
    const double y = std::get<double>(b);
    // Any two NaNs count as equal. Other values are compared bit for bit, so 0.0 and -0.0 differ
    // here, although == would call them equal.
    return (std::isnan(*x) && std::isnan(y)) || std::memcmp(x, &y, sizeof y) == 0;
  }
  if (const float* x = std::get_if<float>(&a)) {
    const float y = std::get<float>(b);
    return (std::isnan(*x) && std::isnan(y)) || std::memcmp(x, &y, sizeof y) == 0;
  }
  return a == b;
}

}  // namespace zp::fuzz
