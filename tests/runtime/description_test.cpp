/*
 * Checks how the text of a window description becomes a tree of controls, and which message a bad
 * text gets. One test parses a small good text and walks down the result. The parameterized suite
 * parses one bad text per case and compares the whole message, so a change of wording or of line
 * number fails it.
 */
#include "runtime/description.h"

#include <gtest/gtest.h>

namespace {

TEST(Description, ReadsNestedControlsWithTheirSettings) {
  const auto parsed = rt::ParseDescription(R"(# a comment
Begin Form Form1
    Caption = "Say ""hi""  twice"
    Width   = 5460
    Begin PictureBox Picture1
        Begin Image Image2
        End
    End
End
)");
  ASSERT_TRUE(parsed.ok()) << parsed.error().message;
  const auto& form = parsed.value();
  EXPECT_EQ(form.kind, "Form");
  EXPECT_EQ(form.name, "Form1");
  ASSERT_NE(form.Find("Caption"), nullptr);
  // Each doubled quote inside the quotes stands for one quote character, and the two spaces before
  // "twice" are kept.
  EXPECT_EQ(form.Find("Caption")->value, "Say \"hi\"  twice");
  EXPECT_TRUE(form.Find("Caption")->quoted);
  EXPECT_EQ(form.Find("Width")->value, "5460");
  ASSERT_EQ(form.children.size(), 1u);
  ASSERT_EQ(form.children[0].children.size(), 1u);
  EXPECT_EQ(form.children[0].children[0].name, "Image2");
  EXPECT_EQ(form.children[0].children[0].line, 6);
}

struct Broken {
  const char* text;
  const char* message;
};

class DescriptionRejects : public testing::TestWithParam<Broken> {};

TEST_P(DescriptionRejects, NamingTheLine) {
  const auto parsed = rt::ParseDescription(GetParam().text);
  ASSERT_FALSE(parsed.ok()) << GetParam().text;
  EXPECT_EQ(parsed.error().message, GetParam().message);
}

// A control left open is reported at its `Begin`, not at the end of the text, and a repeated
// setting at its second place. Empty text has no line to name.
INSTANTIATE_TEST_SUITE_P(
    Cases, DescriptionRejects,
    testing::Values(
        Broken{"", "window description: no control in it"},
        Broken{"Begin Form Form1\n", "window description line 1: Form1 has no `End`"},
        Broken{"End\n", "window description line 1: `End` without `Begin`"},
        Broken{"Begin Form\nEnd\n", "window description line 1: expected `Begin Kind Name`"},
        Broken{"Caption = \"x\"\n", "window description line 1: a setting outside any control"},
        Broken{"Begin Form F\n  Caption \"x\"\nEnd\n",
               "window description line 2: expected `Key = value`, `Begin` or `End`"},
        Broken{"Begin Form F\n  Caption = \"x\nEnd\n",
               "window description line 2: setting Caption has no closing quote"},
        Broken{"Begin Form F\n  Caption = \"x\" y\nEnd\n",
               "window description line 2: text after the closing quote of Caption"},
        Broken{"Begin Form F\n  A = 1\n  A = 2\nEnd\n",
               "window description line 3: setting A given twice"},
        Broken{"Begin Form F\n  A =\nEnd\n", "window description line 2: setting A has no value"},
        Broken{"Begin Form F\nEnd\nBegin Form G\nEnd\n",
               "window description line 3: a second top-level control; the description holds "
               "one window"}));

}  // namespace
