#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <variant>

namespace rt {

// A dynamically typed state value. It starts empty; setting it replaces both its type and its
// value. Empty counts as 0 in arithmetic and comparisons.
//
// Arithmetic follows the runtime's rules for mixed types: the result takes the wider operand
// type (empty counts as a 16-bit integer), a 16-bit result that does not fit becomes a 32-bit
// integer, and a 32-bit result that does not fit, or a real one beyond the single range, is an
// overflow run-time error. Single reals are computed in double precision and rounded once.
class Value {
 public:
  enum class Type { kEmpty, kInteger, kLong, kSingle };

  Value() = default;
  static Value Integer(std::int16_t v) { return Value(v); }
  static Value Long(std::int32_t v) { return Value(v); }
  static Value Single(float v) { return Value(v); }

  Type type() const { return static_cast<Type>(data_.index()); }
  bool empty() const { return type() == Type::kEmpty; }

  // The value widened to double: exact for every type, 0 when empty.
  double ToDouble() const;
  // The value as a 32-bit integer, rounding reals half to even; overflow is a run-time error.
  std::int32_t ToLong() const;

  // Identical type and value: what a whole-value copy preserves.
  bool SameAs(const Value& other) const { return data_ == other.data_; }

  std::string Describe() const;

  friend Value operator+(const Value& a, const Value& b);
  friend Value operator-(const Value& a, const Value& b);
  friend Value operator*(const Value& a, const Value& b);
  // The remainder of the truncating division, with the sign of the dividend. Both operands are
  // first rounded to whole numbers; the result is a 16-bit integer when both operands are
  // 16-bit integers or empty, else a 32-bit integer.
  friend Value Mod(const Value& a, const Value& b);

  // Numeric comparison, empty counting as 0.
  friend bool operator==(const Value& a, const Value& b) { return a.ToDouble() == b.ToDouble(); }
  friend std::partial_ordering operator<=>(const Value& a, const Value& b) {
    return a.ToDouble() <=> b.ToDouble();
  }

 private:
  explicit Value(std::int16_t v) : data_(v) {}
  explicit Value(std::int32_t v) : data_(v) {}
  explicit Value(float v) : data_(v) {}

  std::variant<std::monostate, std::int16_t, std::int32_t, float> data_;
};

// Shorthand for the 16-bit integer constants that the program's code is full of.
inline Value Int(std::int16_t v) {
  return Value::Integer(v);
}

}  // namespace rt
