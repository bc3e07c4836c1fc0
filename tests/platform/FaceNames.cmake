# Runs zahlorin_forbid_toolkit_names over small headers: those that name a toolkit must stop
# the configure step, the face headers' own words (HPALETTE, "Qt's") must not.
#   cmake -DLAYERS=<Layers.cmake> -DWORK=<folder> -P FaceNames.cmake
cmake_minimum_required(VERSION 3.20)
if(DEFINED HEADER)
  # One case in a process of its own, since the check ends the run with FATAL_ERROR.
  include(${LAYERS})
  set(CMAKE_CURRENT_SOURCE_DIR ${WORK})
  zahlorin_forbid_toolkit_names(${HEADER})
  return()
endif()

# One line of a header each (CMake lists cannot hold a semicolon).
set(refused
  "class QWidget"
  "std::unique_ptr<QImage> image"
  "#include <QPainter>"
  "#  include <windows.h>"
  "#include \"Windows.h\""
  "HWND window = nullptr"
  "void Paint(HDC dc)"
  "// paints through an HDC")
set(allowed
  "using HPALETTE = HGDIOBJ"
  "// Qt's own reader"
  "HDCOUNT hdc_count"
  "class TQueue")
file(MAKE_DIRECTORY ${WORK})
set(failures)
set(index 0)
foreach(kind refused allowed)
  foreach(line IN LISTS ${kind})
    math(EXPR index "${index} + 1")
    file(WRITE ${WORK}/Case${index}.h "#pragma once\n\n${line}\n")
    execute_process(
      COMMAND ${CMAKE_COMMAND} -DLAYERS=${LAYERS} -DWORK=${WORK} -DHEADER=Case${index}.h
              -P ${CMAKE_CURRENT_LIST_FILE}
      RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
    if(kind STREQUAL "refused" AND result EQUAL 0)
      list(APPEND failures "not refused: ${line}")
    elseif(kind STREQUAL "allowed" AND NOT result EQUAL 0)
      list(APPEND failures "refused: ${line}")
    endif()
  endforeach()
endforeach()
if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "${text}")
endif()
