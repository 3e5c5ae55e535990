# Writes a C++ source that carries files as byte arrays, so that the program opens no file.
# Run as: cmake -DOUTPUT=out.cpp -DBASE_DIR=dir -DFILES="a|b/c" -P embed_files.cmake
string(REPLACE "|" ";" files "${FILES}")
set(arrays "")
set(table "")
set(index 0)
foreach(name IN LISTS files)
  file(READ "${BASE_DIR}/${name}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  # Break the bytes into lines of 16 so that the generated source stays readable (CMake's
  # regular expressions have no counted repeats, so the pattern spells the 16 out).
  string(REPEAT "0x..," 16 line)
  string(REGEX REPLACE "(${line})" "\\1\n    " bytes "${bytes}")
  string(APPEND arrays "// ${name}\nconstexpr std::uint8_t kFile${index}[] = {\n    ${bytes}\n};\n\n")
  string(APPEND table "    {\"${name}\", kFile${index}},\n")
  math(EXPR index "${index} + 1")
endforeach()

set(source "// Generated from the files under resources/ by cmake/embed_files.cmake; do not edit.
#include \"embedded_resources.h\"

#include <cstdint>

namespace resources {
namespace {

${arrays}constexpr rt::EmbeddedFile kFiles[] = {
${table}};

}  // namespace

std::span<const rt::EmbeddedFile> Files() { return kFiles; }

}  // namespace resources
")
file(WRITE "${OUTPUT}.tmp" "${source}")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
