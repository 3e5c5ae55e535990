/*
 * Computes with values of mixed types by reading both operands as double and narrowing the result
 * again. The three operators share Arithmetic, which picks the result type with Widest and works
 * in double for singles, otherwise in 64-bit integers. Mod instead rounds its operands through
 * ToLong first. FromWhole and FromReal do the final narrowing, where a result out of range becomes
 * a run-time error.
 */
#include "runtime/value.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/error.h"

namespace rt {
namespace {

using Type = Value::Type;

// Empty takes part in arithmetic as a 16-bit integer.
Type Widest(Type a, Type b) {
  auto rank = [](Type t) { return t == Type::kEmpty ? Type::kInteger : t; };
  // The enumerators stand in order of width, so the larger one is the wider type; reordering them
  // would break this.
  return std::max(rank(a), rank(b));
}

Value FromWhole(Type type, std::int64_t whole) {
  // For Integer operands 32767 + 1 = 32768 fails this test and comes out as a Long below.
  if (type == Type::kInteger && whole >= INT16_MIN && whole <= INT16_MAX) {
    return Value::Integer(static_cast<std::int16_t>(whole));
  }
  if (whole >= INT32_MIN && whole <= INT32_MAX)
    return Value::Long(static_cast<std::int32_t>(whole));
  RaiseRunTimeError(ErrorNumber::kOverflow);
}

Value FromReal(double real) {
  // Tested while still a double, because a float conversion beyond the range would be undefined;
  // NaN is refused as well.
  if (!std::isfinite(real) || std::fabs(real) > std::numeric_limits<float>::max()) {
    RaiseRunTimeError(ErrorNumber::kOverflow);
  }
  return Value::Single(static_cast<float>(real));
}

template <class Op>
Value Arithmetic(const Value& a, const Value& b, Op op) {
  const Type type = Widest(a.type(), b.type());
  if (type == Type::kSingle) return FromReal(op(a.ToDouble(), b.ToDouble()));
  // Whole operands are at most 32 bits, so their sum, difference and product fit in 64.
  const auto x = static_cast<std::int64_t>(a.ToDouble());
  const auto y = static_cast<std::int64_t>(b.ToDouble());
  return FromWhole(type, op(x, y));
}

}  // namespace

double Value::ToDouble() const {
  switch (type()) {
    case Type::kEmpty:
      return 0.0;
    case Type::kInteger:
      return std::get<std::int16_t>(data_);
    case Type::kLong:
      return std::get<std::int32_t>(data_);
    case Type::kSingle:
      return std::get<float>(data_);
  }
  return 0.0;
}

std::int32_t Value::ToLong() const {
  const double rounded = std::nearbyint(ToDouble());  // the default mode rounds half to even
  // Negating the range test makes NaN, for which both comparisons are false, raise overflow too.
  if (!(rounded >= INT32_MIN && rounded <= INT32_MAX)) RaiseRunTimeError(ErrorNumber::kOverflow);
  return static_cast<std::int32_t>(rounded);
}

std::string Value::Describe() const {
  switch (type()) {
    case Type::kEmpty:
      return "Empty";
    case Type::kInteger:
      return "Integer " + std::to_string(std::get<std::int16_t>(data_));
    case Type::kLong:
      return "Long " + std::to_string(std::get<std::int32_t>(data_));
    case Type::kSingle:
      return "Single " + std::to_string(std::get<float>(data_));
  }
  return {};
}

Value operator+(const Value& a, const Value& b) {
  return Arithmetic(a, b, [](auto x, auto y) { return x + y; });
}

Value operator-(const Value& a, const Value& b) {
  return Arithmetic(a, b, [](auto x, auto y) { return x - y; });
}

Value operator*(const Value& a, const Value& b) {
  return Arithmetic(a, b, [](auto x, auto y) { return x * y; });
}

Value Mod(const Value& a, const Value& b) {
  const std::int32_t divisor = b.ToLong();
  if (divisor == 0) RaiseRunTimeError(ErrorNumber::kDivisionByZero);
  // Taken in 64 bits because INT32_MIN % -1 overflows in 32; here it gives 0. For -7 and 3 the
  // remainder is -1.
  const std::int64_t remainder = std::int64_t{a.ToLong()} % divisor;  // sign of the dividend
  const bool narrow = Widest(a.type(), b.type()) == Type::kInteger;
  return FromWhole(narrow ? Type::kInteger : Type::kLong, remainder);
}

}  // namespace rt
