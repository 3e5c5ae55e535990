/*
 * Builds a Form from the text of a window description and the embedded files. LoadForm parses the
 * text, then loads the window's settings, its one picture box and the images inside that box, in
 * this order. Each loader reads its control through a SettingReader, which checks types and
 * finally reports settings that nobody asked for. Failures travel back as an Error with the
 * description's line wherever one applies, and the first one ends the loading.
 */
#include "runtime/form_loader.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <type_traits>

#include "runtime/description.h"

namespace rt {
namespace {

// There are 1440 twips to an inch, so 15 per pixel corresponds to 96 pixels per inch.
constexpr int kTwipsPerPixel = 15;

// Reads the settings of one control, each at most once; afterwards it tells which settings were
// given but never asked for, so that a misspelt name is an error rather than silently ignored.
class SettingReader {
 public:
  // Only a reference is kept, so the control must outlive the reader.
  explicit SettingReader(const ControlDescription& control) : control_(control) {}

  Error Fail(const Setting& setting, const std::string& what) const {
    return Error{"window description line " + std::to_string(setting.line) + ": " + control_.name +
                 "." + setting.key + " " + what};
  }
  Error Missing(const std::string& key) const {
    return Error{"window description line " + std::to_string(control_.line) + ": " + control_.name +
                 " has no " + key};
  }

  // Every typed read comes through here, which is how a key gets marked as used. The pointer leads
  // into the control's own settings and is never null on success.
  Result<const Setting*> Get(const std::string& key) {
    const Setting* setting = control_.Find(key);
    if (!setting) return Missing(key);
    used_.insert(key);
    return setting;
  }

  Result<std::string> Text(const std::string& key) {
    auto setting = Get(key);
    if (!setting) return setting.error();
    // Text must be quoted and words and numbers must not be, so a value written in the wrong form
    // is reported instead of converted.
    if (!setting.value()->quoted) return Fail(*setting.value(), "must be quoted text");
    return setting.value()->value;
  }

  Result<std::string> Word(const std::string& key,
                           std::initializer_list<std::string_view> allowed) {
    auto setting = Get(key);
    if (!setting) return setting.error();
    for (std::string_view word : allowed) {
      // The match is exact, including case: neither true nor "True" in quotes passes for True.
      if (setting.value()->value == word && !setting.value()->quoted) return std::string(word);
    }
    std::string list;
    for (std::string_view word : allowed) list += (list.empty() ? "" : ", ") + std::string(word);
    return Fail(*setting.value(), "is \"" + setting.value()->value + "\"; expected " + list);
  }

  Result<bool> Bool(const std::string& key) {
    auto word = Word(key, {"True", "False"});
    if (!word) return word.error();
    return word.value() == "True";
  }

  Result<int> Whole(const std::string& key) { return Number<int>(key, "a whole number"); }
  // A size or position in twips, which must come to whole pixels.
  Result<int> Pixels(const std::string& key) {
    auto twips = Whole(key);
    if (!twips) return twips.error();
    // 4800 twips give 320 pixels, while 4810 leave a remainder of 10 and are refused instead of
    // rounded. Negative values are refused too.
    if (twips.value() < 0 || twips.value() % kTwipsPerPixel != 0) {
      // The lookup cannot give null, since Whole has just found the same key.
      return Fail(*control_.Find(key), "is " + std::to_string(twips.value()) +
                                           " twips; expected a whole number of pixels (15 each)");
    }
    return twips.value() / kTwipsPerPixel;
  }

  Result<float> Real(const std::string& key) { return Number<float>(key, "a number"); }

  // Called once all settings are read.
  std::optional<Error> Unused() const {
    // Goes through the settings in the order of the description, so the first unknown one is
    // reported. Called too early, it would also report settings still to be read.
    for (const Setting& setting : control_.settings) {
      if (!used_.contains(setting.key))
        return Fail(setting, "is not a setting of a " + control_.kind);
    }
    return std::nullopt;
  }

 private:
  template <class T>
  Result<T> Number(const std::string& key, const std::string& expected) {
    auto setting = Get(key);
    if (!setting) return setting.error();
    const std::string& text = setting.value()->value;
    T number{};
    // The conversion ignores the locale and takes no leading blanks or plus sign. It stops at the
    // first character that does not fit, so the end must be checked as well: "12px" yields 12 but
    // stops before the p. A number too large for the type comes back as an error code.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars reads "inf" and "nan" as reals too, which no setting can be.
    bool finite = true;
    // Whole numbers have no infinities, so the check is compiled only for floating-point types.
    if constexpr (std::is_floating_point_v<T>) finite = std::isfinite(number);
    if (error != std::errc() || end != text.data() + text.size() || setting.value()->quoted ||
        !finite) {
      return Fail(*setting.value(), "is \"" + text + "\"; expected " + expected);
    }
    return number;
  }

  const ControlDescription& control_;
  std::set<std::string> used_;
};

// Unwraps a Result into `var`, or returns its error from the enclosing function.
#define TRY_ASSIGN(var, expr)                     \
  auto var##_result = (expr);                     \
  if (!var##_result) return var##_result.error(); \
  auto var = std::move(var##_result).value()

Error KindError(const ControlDescription& control, const std::string& expected) {
  return Error{"window description line " + std::to_string(control.line) + ": " + control.name +
               " is a " + control.kind + "; expected " + expected};
}

Result<Rect> ReadBounds(SettingReader& read) {
  // Each of these lines returns from the function on failure, so when several settings are wrong,
  // the first in this order is the one reported.
  TRY_ASSIGN(left, read.Pixels("Left"));
  TRY_ASSIGN(top, read.Pixels("Top"));
  TRY_ASSIGN(width, read.Pixels("Width"));
  TRY_ASSIGN(height, read.Pixels("Height"));
  return Rect{left, top, width, height};
}

Result<std::unique_ptr<ImageControl>> LoadImage(const ControlDescription& control,
                                                std::span<const EmbeddedFile> files) {
  // The kind is checked before any setting is read; otherwise a wrong control would be reported as
  // an Image with missing settings.
  if (control.kind != "Image") return KindError(control, "an Image inside the picture box");
  if (!control.children.empty()) return KindError(control, "an Image without controls inside");
  SettingReader read(control);
  TRY_ASSIGN(bounds, ReadBounds(read));
  TRY_ASSIGN(visible, read.Bool("Visible"));
  TRY_ASSIGN(file_name, read.Text("Picture"));
  if (auto unused = read.Unused()) return *unused;

  // Text has already found this setting, so the lookup cannot give null. It is kept so that the
  // errors below can name its line.
  const Setting& setting = *control.Find("Picture");
  const EmbeddedFile* file = FindFile(files, file_name);
  if (!file)
    return read.Fail(setting, "names \"" + file_name + "\", which the program does not carry");
  auto picture = DecodeBmp(file->data);
  // The decoder knows nothing of the description, so its message is wrapped with the line, the
  // control and the file name.
  if (!picture) return read.Fail(setting, "(\"" + file_name + "\"): " + picture.error().message);
  return std::make_unique<ImageControl>(control.name, bounds, visible, std::move(picture).value());
}

Result<std::unique_ptr<PictureBox>> LoadPictureBox(const ControlDescription& control, Form& form) {
  SettingReader read(control);
  TRY_ASSIGN(align, read.Word("Align", {"Top", "None"}));
  // All four bounds must be given even when Align is Top, although then only the height is kept.
  TRY_ASSIGN(bounds, ReadBounds(read));
  TRY_ASSIGN(tab_index, read.Whole("TabIndex"));
  TRY_ASSIGN(scale_left, read.Real("ScaleLeft"));
  TRY_ASSIGN(scale_top, read.Real("ScaleTop"));
  TRY_ASSIGN(scale_width, read.Real("ScaleWidth"));
  TRY_ASSIGN(scale_height, read.Real("ScaleHeight"));
  if (auto unused = read.Unused()) return *unused;

  // Aligned to the top, the box sits at the client's top-left corner and spans its width.
  if (align == "Top") bounds = Rect{0, 0, form.settings().client_width, bounds.height};
  // Both sides of the border together take 4 pixels when the edge is 2, so a box needs at least 5
  // each way.
  const int edges = 2 * PictureBox::kEdge;
  if (bounds.width <= edges || bounds.height <= edges) {
    return read.Fail(*control.Find("Height"), "leaves no interior inside the border");
  }
  return std::make_unique<PictureBox>(
      control.name, bounds, UserScale{scale_left, scale_top, scale_width, scale_height}, tab_index);
}

Result<WindowSettings> LoadWindowSettings(const ControlDescription& control) {
  SettingReader read(control);
  WindowSettings settings;
  TRY_ASSIGN(caption, read.Text("Caption"));
  // Only one value is accepted for the border, as for the start position and scale mode below.
  // These are read to check them and mark them as used, and are not stored in the result.
  TRY_ASSIGN(border, read.Word("BorderStyle", {"FixedSingle"}));
  TRY_ASSIGN(control_box, read.Bool("ControlBox"));
  TRY_ASSIGN(min_button, read.Bool("MinButton"));
  TRY_ASSIGN(max_button, read.Bool("MaxButton"));
  // The position stays in twips and may be negative or fall between pixels, hence Whole here and
  // Pixels for the size.
  TRY_ASSIGN(client_left, read.Whole("ClientLeft"));
  TRY_ASSIGN(client_top, read.Whole("ClientTop"));
  TRY_ASSIGN(client_width, read.Pixels("ClientWidth"));
  TRY_ASSIGN(client_height, read.Pixels("ClientHeight"));
  TRY_ASSIGN(start, read.Word("StartUpPosition", {"WindowsDefault"}));
  TRY_ASSIGN(scale_mode, read.Word("ScaleMode", {"Pixel"}));
  if (auto unused = read.Unused()) return *unused;
  if (client_width == 0 || client_height == 0)
    return Error{"window description: empty client area"};
  // The values are matched to the fields by position, so their order must follow the declaration
  // of WindowSettings; two swapped integers or flags would still compile.
  return WindowSettings{caption,      control_box,   min_button,  max_button,
                        client_width, client_height, client_left, client_top};
}

#undef TRY_ASSIGN

}  // namespace

Result<std::unique_ptr<Form>> LoadForm(std::string_view description,
                                       std::span<const EmbeddedFile> files) {
  auto parsed = ParseDescription(description);
  if (!parsed) return parsed.error();
  // Refers into the parse result, which therefore has to live until the form is finished.
  const ControlDescription& window = parsed.value();
  if (window.kind != "Form") return KindError(window, "a Form");
  auto settings = LoadWindowSettings(window);
  if (!settings) return settings.error();
  // The form has to exist before its box is loaded, because a box aligned to the top takes the
  // client width from it.
  auto form = std::make_unique<Form>(window.name, std::move(settings).value());

  // The count is tested first, so the first child is looked at only when there is one.
  if (window.children.size() != 1 || window.children[0].kind != "PictureBox") {
    return Error{"window description line " + std::to_string(window.line) + ": " + window.name +
                 " must hold exactly one PictureBox"};
  }
  const ControlDescription& box_description = window.children[0];
  auto box = LoadPictureBox(box_description, *form);
  if (!box) return box.error();
  form->AddPictureBox(std::move(box).value());

  // Starts with the window's and the box's names, so an image cannot repeat those either.
  std::set<std::string> names{window.name, box_description.name};
  for (const ControlDescription& child : box_description.children) {
    // The second part of the result is false when the name was already in the set. Without this
    // check a lookup by name would find only the first of two images.
    if (!names.insert(child.name).second) {
      return Error{"window description line " + std::to_string(child.line) +
                   ": a second control named " + child.name};
    }
    auto image = LoadImage(child, files);
    if (!image) return image.error();
    // Images are added in the order of the description, and the form keeps that order.
    form->AddImage(std::move(image).value());
  }
  return form;
}

}  // namespace rt
