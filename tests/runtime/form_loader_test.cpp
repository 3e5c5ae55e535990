/*
 * Loads the stored window description together with the embedded files and checks the form that
 * comes out, then checks that damaged descriptions are refused. The two StoredWindow tests use the
 * description as it is: one checks sizes, scale and images, the other asks for a control that does
 * not exist. MalformedWindow swaps one piece of that same text per case and expects LoadForm to
 * return an error holding a given fragment.
 */
#include "runtime/form_loader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "embedded_resources.h"
#include "runtime/error.h"
#include "stored_resources.h"

namespace {

using testing_support::Replaced;
using testing_support::StoredDescription;

TEST(StoredWindow, HasTheGeometryThePictureBoxNeeds) {
  auto form = rt::LoadForm(StoredDescription(), resources::Files());
  ASSERT_TRUE(form.ok()) << form.error().message;
  rt::Form& window = *form.value();
  EXPECT_EQ(window.name(), "Form1");
  EXPECT_EQ(window.settings().caption, "Qelmar SwivlaneTarnevo  SpaceBar+-/*mouse,. ESC");
  EXPECT_FALSE(window.settings().control_box);
  EXPECT_FALSE(window.settings().min_button);
  EXPECT_FALSE(window.settings().max_button);
  // The description gives sizes in twips, 15 to a pixel: 5460 / 15 = 364.
  EXPECT_EQ(window.settings().client_width, 364);
  EXPECT_EQ(window.settings().client_height, 402);

  rt::PictureBox& box = window.GetPictureBox("Picture1");
  EXPECT_EQ(box.bounds().width, 364);
  EXPECT_EQ(box.bounds().height, 768);
  const rt::Rect interior = box.interior();
  // The edge takes 2 pixels on each side: 364 - 4 = 360 wide and 768 - 4 = 764 high.
  EXPECT_EQ((std::vector{interior.left, interior.top, interior.width, interior.height}),
            (std::vector{2, 2, 360, 764}));
  EXPECT_FLOAT_EQ(box.scale().width, 14.8827696f);
  // 29.84375 is exact in binary, so plain equality holds; the width's decimal is not.
  EXPECT_EQ(box.scale().height, 29.84375f);

  ASSERT_EQ(window.images().size(), 36u);
  for (const auto& image : window.images()) {
    EXPECT_FALSE(image->visible()) << image->name();
    EXPECT_EQ(image->bounds().width, 360) << image->name();
    EXPECT_EQ(image->Picture()->width(), 360) << image->name();
    EXPECT_EQ(image->Picture()->height(), 400) << image->name();
  }
}

TEST(StoredWindow, MissingControlIsARunTimeErrorNamingIt) {
  auto form = rt::LoadForm(StoredDescription(), resources::Files());
  ASSERT_TRUE(form.ok());
  try {
    // The lookup reports a missing control by throwing, whereas LoadForm returns its error as a
    // value.
    form.value()->GetImage("Image37");
    FAIL() << "a control that is not there was found";
  } catch (const rt::RunTimeError& error) {
    EXPECT_NE(std::string(error.what()).find("Image37"), std::string::npos) << error.what();
  }
}

struct Damage {
  const char* from;
  const char* to;
  const char* message;  // a part of the error it must give
};

class MalformedWindow : public testing::TestWithParam<Damage> {};

TEST_P(MalformedWindow, IsAClearError) {
  const std::string text = Replaced(StoredDescription(), GetParam().from, GetParam().to);
  auto form = rt::LoadForm(text, resources::Files());
  ASSERT_FALSE(form.ok()) << "accepted a description with " << GetParam().to;
  EXPECT_NE(form.error().message.find(GetParam().message), std::string::npos)
      << form.error().message;
}

// 5461 is not a multiple of 15, so it gives no whole number of pixels. A misspelt ClientWidth is
// reported as the setting that is missing. The last two cases differ in kind: Image99.bmp names no
// embedded file, while Form1.window is found but lacks the signature of a BMP.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedWindow,
    testing::Values(
        Damage{"Caption         = \"Qelmar", "Caption         = Qelmar",
               "Form1.Caption must be quoted text"},
        Damage{"ClientWidth     = 5460", "ClientWidth     = 5461",
               "Form1.ClientWidth is 5461 twips"},
        Damage{"ClientWidth     = 5460", "ClientWidht     = 5460", "Form1 has no ClientWidth"},
        Damage{"ControlBox      = False", "ControlBox      = No", "expected True, False"},
        Damage{"ScaleWidth  = 14.8827696", "ScaleWidth  = wide", "expected a number"},
        Damage{"TabIndex    = 0", "TabIndex    = 0\n        Stretch = True",
               "Picture1.Stretch is not a setting"},
        Damage{"Begin Image Image7", "Begin Label Image7", "Image7 is a Label"},
        Damage{"Begin Image Image7", "Begin Image Image6", "a second control named Image6"},
        Damage{"\"frames/Image09.bmp\"", "\"frames/Image99.bmp\"",
               "Image9.Picture names \"frames/Image99.bmp\""},
        Damage{"\"frames/Image09.bmp\"", "\"Form1.window\"",
               "Image9.Picture (\"Form1.window\"): BMP signature"}));

}  // namespace
