# Runs the layer checks on small cases: zahlorin_forbid_toolkits over folders of one file each,
# and SeesNoToolkit.cpp through the compiler with and without a toolkit's include path or
# the Win32 backend's definitions.
#   cmake -DLAYERS=<Layers.cmake> -DWORK=<folder> -DCXX=<compiler>
#         -DQT_CORE=<dir|dir...> -DQT_WIDGETS=<dir|dir...> -P ToolkitWalls.cmake
cmake_minimum_required(VERSION 3.20)
if(DEFINED CASE)
  # One case in a process of its own, since the check ends the run with FATAL_ERROR.
  include(${LAYERS})
  set(CMAKE_SOURCE_DIR ${WORK})
  zahlorin_forbid_toolkits(${KIND} ${CASE})
  return()
endif()

# One line of a source each (CMake lists cannot hold a semicolon).
set(refused
  "#include <QWidget>"
  "#include <QtCore/QString>"
  "#include \"platform/qt/ControlPeer.h\""
  "#include \"qt/ControlPeer.h\""
  "#include \"platform/win32/WinApi.h\""
  "#include \"win32/WinApi.h\""
  "#include \"platform/web/ControlPeer.h\""
  "#include \"web/ControlPeer.h\""
  "#include <emscripten.h>"
  "#include <emscripten/val.h>"
  "#include <windows.h>"
  "#  include <WinUser.h>"
  "#include <commctrl.h>"
  "#include \"Shellapi.h\""
  "// #include <windows.h>"
  "HWND window = nullptr"
  "void Paint(HDC dc)"
  "// keeps the HFONT it made")
set(allowed
  "#include <queue>"
  "#include \"platform/TWinControl.h\""
  "#include \"platform/WindowText.h\""
  "#include <sys/mman.h>"
  "#include \"ui/WebAddress.h\""
  "#include \"platform/webview.h\""
  "TPaletteHandle Palette = 0"
  "int HWNDCount = 0"
  "// the window of a form")
set(failures)
set(index 0)
file(REMOVE_RECURSE ${WORK})
# run_case(KIND FOLDER VERDICT DESCRIPTION): VERDICT is refused or allowed.
macro(run_case kind folder verdict description)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DLAYERS=${LAYERS} -DWORK=${WORK} -DKIND=${kind} -DCASE=${folder}
            -P ${CMAKE_CURRENT_LIST_FILE}
    RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
  if("${verdict}" STREQUAL "refused" AND result EQUAL 0)
    list(APPEND failures "not refused (${kind} ${folder}): ${description}")
  elseif("${verdict}" STREQUAL "allowed" AND NOT result EQUAL 0)
    list(APPEND failures "refused (${kind} ${folder}): ${description}")
  endif()
endmacro()
foreach(verdict refused allowed)
  foreach(line IN LISTS ${verdict})
    math(EXPR index "${index} + 1")
    foreach(extension h cpp)
      file(WRITE ${WORK}/case${index}${extension}/Case.${extension} "${line}\n")
      run_case(FOLDERS case${index}${extension} ${verdict} "${line}")
    endforeach()
  endforeach()
endforeach()

# FOLDERS looks only at the files directly in a folder (platform/, not platform/qt/); TREES
# also at those in its subfolders.
file(WRITE ${WORK}/nested/backend/Peer.cpp "#include <QWidget>\n")
file(WRITE ${WORK}/nested/Face.h "#pragma once\n")
run_case(FOLDERS nested allowed "a subfolder's #include <QWidget>")
run_case(TREES nested refused "a subfolder's #include <QWidget>")

# SeesNoToolkit.cpp compiles with no toolkit in reach and stops at each way one could be.
get_filename_component(probe ${LAYERS}/../SeesNoToolkit.cpp ABSOLUTE)
file(WRITE ${WORK}/fake-windows/windows.h "#pragma once\n")
file(WRITE ${WORK}/fake-emscripten/emscripten.h "#pragma once\n")
string(REPLACE "|" ";" core "${QT_CORE}")
string(REPLACE "|" ";" widgets "${QT_WIDGETS}")
list(TRANSFORM core PREPEND -I)
list(TRANSFORM widgets PREPEND -I)
set(probes "" core widgets "-I${WORK}/fake-windows" "-I${WORK}/fake-emscripten"
  -DWIN32_LEAN_AND_MEAN -DNOMINMAX -D_WIN32_WINNT=0x0501)
foreach(flags IN LISTS probes)
  if(flags STREQUAL "core" OR flags STREQUAL "widgets")
    set(flags ${${flags}})
  endif()
  execute_process(COMMAND ${CXX} -std=c++20 -fsyntax-only ${flags} ${probe}
    RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
  if(flags STREQUAL "" AND NOT result EQUAL 0)
    list(APPEND failures "SeesNoToolkit.cpp does not compile without a toolkit")
  elseif(NOT flags STREQUAL "" AND result EQUAL 0)
    list(APPEND failures "SeesNoToolkit.cpp compiles with ${flags}")
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "${text}")
endif()
