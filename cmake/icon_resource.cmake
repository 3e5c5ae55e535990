# Writes a resource script that carries an .ico file as an icon group whose images have the
# identifiers we choose. windres's ICON statement numbers the images itself, so the group
# (RT_GROUP_ICON, type 14) and its images (RT_ICON, type 3) are written out as raw data.
# Run as: cmake -DICON=x.ico -DOUTPUT=icon.rc -DGROUP_ID=1 -DFIRST_IMAGE_ID=30001 -P icon_resource.cmake
file(READ "${ICON}" hex HEX)

# Reads the little-endian number of `size` bytes at byte `offset` of the file.
function(read_number offset size out)
  set(value 0)
  math(EXPR last "${size} - 1")
  foreach(i RANGE ${last} 0 -1)
    math(EXPR at "(${offset} + ${i}) * 2")
    string(SUBSTRING "${hex}" ${at} 2 byte)
    math(EXPR value "${value} * 256 + 0x${byte}")
  endforeach()
  set(${out} ${value} PARENT_SCOPE)
endfunction()

# The resource compiler takes raw data as 16-bit words: two bytes, the first the low one; 16
# words to a line.
function(words_of byte_hex out)
  string(LENGTH "${byte_hex}" length)
  set(lines "")
  foreach(start RANGE 0 ${length} 64)
    string(SUBSTRING "${byte_hex}" ${start} 64 line)
    if(line STREQUAL "")
      break()
    endif()
    string(REGEX REPLACE "(..)(..)" "0x\\2\\1, " line "${line}")
    list(APPEND lines "${line}")
  endforeach()
  list(JOIN lines "\n  " words)
  string(REGEX REPLACE ", $" "" words "${words}")
  set(${out} "${words}" PARENT_SCOPE)
endfunction()

read_number(0 2 reserved)
read_number(2 2 type)
read_number(4 2 count)
if(NOT reserved EQUAL 0 OR NOT type EQUAL 1 OR count EQUAL 0)
  message(FATAL_ERROR "${ICON} is not an icon file (reserved ${reserved}, type ${type}, ${count} images)")
endif()

set(script "// Generated from ${ICON} by cmake/icon_resource.cmake; do not edit.\nLANGUAGE 0, 0\n\n")
# The group: the file's directory, with each entry's file offset replaced by its image's id.
string(SUBSTRING "${hex}" 0 12 group)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  math(EXPR entry "6 + 16 * ${i}")
  math(EXPR size_at "${entry} + 8")
  math(EXPR offset_at "${entry} + 12")
  read_number(${size_at} 4 size)
  read_number(${offset_at} 4 offset)
  math(EXPR id "${FIRST_IMAGE_ID} + ${i}")
  if(size EQUAL 0 OR size GREATER 65534 OR NOT size MATCHES "[02468]$")
    message(FATAL_ERROR "${ICON}: image ${i} has ${size} bytes, which a resource cannot carry")
  endif()
  # The entry's first 12 bytes stay; its 4-byte file offset becomes the 2-byte identifier.
  math(EXPR entry_at "${entry} * 2")
  string(SUBSTRING "${hex}" ${entry_at} 24 fields)
  math(EXPR id_hex "${id}" OUTPUT_FORMAT HEXADECIMAL)
  string(REGEX REPLACE "^.*(..)(..)$" "\\2\\1" id_bytes "0000${id_hex}")
  string(APPEND group "${fields}${id_bytes}")

  math(EXPR image_at "${offset} * 2")
  math(EXPR image_length "${size} * 2")
  string(SUBSTRING "${hex}" ${image_at} ${image_length} image)
  words_of("${image}" words)
  string(APPEND script "${id} 3\nBEGIN\n  ${words}\nEND\n\n")
endforeach()
words_of("${group}" words)
string(APPEND script "${GROUP_ID} 14\nBEGIN\n  ${words}\nEND\n")

file(WRITE "${OUTPUT}.tmp" "${script}")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
