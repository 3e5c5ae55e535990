/*
 * Checks arithmetic, comparison, copying and errors of Value, a number that carries its type along
 * or is empty. The arithmetic suite runs each case's function and compares with SameAs, so a right
 * number of the wrong type fails. The comparison test uses the operators, which go by value alone;
 * the error test turns a thrown RunTimeError into its number.
 */
#include "runtime/value.h"

#include <gtest/gtest.h>

#include <functional>

#include "runtime/error.h"

namespace {

using rt::Value;
using Type = Value::Type;

const Value kEmpty;
Value I(std::int16_t v) {
  return Value::Integer(v);
}
Value L(std::int32_t v) {
  return Value::Long(v);
}
Value S(float v) {
  return Value::Single(v);
}

struct Case {
  const char* what;
  // Held as a function so that the operation runs inside the test body and not while the cases are
  // being registered.
  std::function<Value()> compute;
  Value expected;
};

class ValueArithmetic : public testing::TestWithParam<Case> {};

TEST_P(ValueArithmetic, GivesTypeAndValue) {
  const Case& c = GetParam();
  const Value got = c.compute();
  EXPECT_TRUE(got.SameAs(c.expected))
      << c.what << ": expected " << c.expected.Describe() << ", got " << got.Describe();
}

INSTANTIATE_TEST_SUITE_P(
    Operations, ValueArithmetic,
    testing::Values(
        Case{"empty + empty", [] { return kEmpty + kEmpty; }, I(0)},
        Case{"empty + 17", [] { return kEmpty + I(17); }, I(17)},
        Case{"16-bit sum", [] { return I(16) + I(17); }, I(33)},
        Case{"16-bit sum past the range widens", [] { return I(32767) + I(1); }, L(32768)},
        Case{"16-bit difference", [] { return I(1) - I(1) - kEmpty; }, I(0)},
        Case{"16-bit product", [] { return I(18) * I(1); }, I(18)},
        Case{"18 x empty", [] { return I(18) * kEmpty; }, I(0)},
        Case{"16 + 32-bit", [] { return I(1) + L(1000000); }, L(1000001)},
        Case{"single product", [] { return S(2.5f) * I(70); }, S(175.0f)},
        Case{"single rounds once", [] { return S(0.1f) + S(0.2f); },
             S(static_cast<float>(double{0.1f} + double{0.2f}))},
        Case{"(l + 17) mod 18, l empty", [] { return Mod(kEmpty + I(17), I(18)); }, I(17)},
        Case{"(17 + 1) mod 18 wraps", [] { return Mod(I(17) + I(1), I(18)); }, I(0)},
        Case{"(1 + 1) mod 2", [] { return Mod(I(1) + I(1), I(2)); }, I(0)},
        Case{"empty mod 2", [] { return Mod(kEmpty, I(2)); }, I(0)},
        Case{"mod takes the dividend's sign", [] { return Mod(I(-7), I(3)); }, I(-1)},
        Case{"positive mod negative divisor", [] { return Mod(I(7), I(-3)); }, I(1)},
        Case{"32-bit mod gives 32-bit", [] { return Mod(L(40), I(18)); }, L(4)},
        Case{"single mod rounds half to even", [] { return Mod(S(2.5f), I(18)); }, L(2)}),
    [](const testing::TestParamInfo<Case>& param) { return "Case" + std::to_string(param.index); });

TEST(ValueComparison, EmptyCountsAsZeroAndTypesCompareByValue) {
  EXPECT_TRUE(kEmpty == I(0));
  EXPECT_FALSE(kEmpty == I(-1));
  EXPECT_FALSE(kEmpty != I(0));
  EXPECT_TRUE(I(1) == L(1));
  EXPECT_TRUE(S(15.5859375f) >= S(15.5859375f));
  EXPECT_TRUE(S(0.5f) >= kEmpty);
  EXPECT_TRUE(S(-0.5f) < kEmpty);
  EXPECT_TRUE(L(1000000) > S(16278.0f));
}

TEST(ValueCopy, CarriesTypeAndValue) {
  Value source = L(80000);
  Value copy = source;
  EXPECT_EQ(copy.type(), Type::kLong);
  EXPECT_TRUE(copy.SameAs(source));
  copy = kEmpty;
  EXPECT_TRUE(copy.empty());
  EXPECT_FALSE(I(1).SameAs(L(1))) << "equal values of two types are not the same value";
}

TEST(ValueErrors, AreRunTimeErrorsWithTheirNumbers) {
  // Gives a value-initialised number when nothing is thrown; an exception of another type passes
  // through and fails the test.
  auto number_of = [](const std::function<void()>& f) {
    try {
      f();
    } catch (const rt::RunTimeError& e) {
      return e.number();
    }
    return rt::ErrorNumber{};
  };
  EXPECT_EQ(number_of([] { (void)Mod(I(5), kEmpty); }), rt::ErrorNumber::kDivisionByZero);
  // A Long sum does not widen as the 16-bit one does, so passing its range is an error.
  EXPECT_EQ(number_of([] { (void)(L(2147483647) + I(1)); }), rt::ErrorNumber::kOverflow);
  // 3e38 * 70 is 2.1e40, past the largest float of about 3.4e38.
  EXPECT_EQ(number_of([] { (void)(S(3e38f) * I(70)); }), rt::ErrorNumber::kOverflow);
}

}  // namespace
