# Build checks for the layers: which folders may see a window toolkit (Qt, the Windows API or
# emscripten's browser API).

# What names a toolkit. An include of Qt (<QWidget>, <QtCore/...>, <qtguiglobal.h>), of
# emscripten (<emscripten.h>, <emscripten/val.h>) or of a backend's internals (platform/qt/,
# platform/win32/, platform/web/, or qt/, win32/ and web/ from inside platform/):
set(ZAHLORIN_TOOLKIT_INCLUDE "^(Q|qt)|^emscripten(\\.h$|/)|(^|/)(qt|win32|web)/")
# an include of the Windows API (<windows.h>, the headers beside it such as <winuser.h>,
# <commctrl.h> or <shellapi.h>, in any case, since Windows' file names are case-blind):
set(ZAHLORIN_WINDOWS_INCLUDE
    "^(windows|windowsx|win[a-z0-9]*|commctrl|commdlg|shellapi|shlobj|shlwapi|shobjidl|objbase|objidl|ole2|oleacc|oleauto|olectl|unknwn|uxtheme|dwmapi|mmsystem|richedit|tchar|wtypes|strsafe|versionhelpers|sdkddkver|uiautomation[a-z]*)\\.h$")
# one of the Windows API's types, as a word:
set(ZAHLORIN_WINDOWS_TYPE
    "(^|[^A-Za-z0-9_])(HWND|HDC|HINSTANCE|HMODULE|HMENU|HFONT|HBRUSH|HICON|HCURSOR|WPARAM|LPARAM|LRESULT|WNDPROC|DWORD|LPCSTR)([^A-Za-z0-9_]|$)")

# zahlorin_toolkit_in_file(file out): sets out to the first line of file that includes a
# toolkit (even in a comment) or names a Windows type, or to nothing.
function(zahlorin_toolkit_in_file file out)
  set(found)
  file(STRINGS ${file} includes REGEX "#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE ".*#[ \t]*include[ \t]*[<\"]([^>\"]*).*" "\\1" path "${line}")
    string(TOLOWER "${path}" lower)
    if(path MATCHES "${ZAHLORIN_TOOLKIT_INCLUDE}" OR lower MATCHES "${ZAHLORIN_WINDOWS_INCLUDE}")
      set(found "${line}")
      break()
    endif()
  endforeach()
  if(NOT found)
    file(STRINGS ${file} types REGEX "${ZAHLORIN_WINDOWS_TYPE}")
    if(types)
      list(GET types 0 found)
    endif()
  endif()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# zahlorin_forbid_toolkits([TREES folder...] [FOLDERS folder...]): stops the configure step if
# a source or header in one of the folders (with their subfolders for TREES, only the files
# directly in it for FOLDERS) includes Qt, the Windows API or a backend's internals, or names
# a Windows type. Folders are relative to the source tree's top.
function(zahlorin_forbid_toolkits)
  cmake_parse_arguments(arg "" "" "TREES;FOLDERS" ${ARGN})
  # A new or removed file configures again (not in script mode, where the test runs this).
  set(depends CONFIGURE_DEPENDS)
  if(CMAKE_SCRIPT_MODE_FILE)
    set(depends)
  endif()
  set(files)
  foreach(folder IN LISTS arg_TREES)
    file(GLOB_RECURSE found ${depends}
         ${CMAKE_SOURCE_DIR}/${folder}/*.h ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND files ${found})
  endforeach()
  foreach(folder IN LISTS arg_FOLDERS)
    file(GLOB found ${depends}
         ${CMAKE_SOURCE_DIR}/${folder}/*.h ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND files ${found})
  endforeach()
  foreach(file IN LISTS files)
    zahlorin_toolkit_in_file(${file} found)
    if(found)
      message(FATAL_ERROR "${file} may not include Qt, Windows or a backend, nor name a Windows type: ${found}")
    endif()
  endforeach()
endfunction()

# zahlorin_check_headers_without_qt(target header...): an object library with one source
# per header that includes just that header, compiled without any Qt include path.
function(zahlorin_check_headers_without_qt target)
  set(sources)
  foreach(header ${ARGN})
    string(MAKE_C_IDENTIFIER ${header} stem)
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}/${stem}.cpp)
    file(RELATIVE_PATH include_path ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${header})
    file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${include_path}\"\n")
    list(APPEND sources ${source})
  endforeach()
  add_library(${target} OBJECT ${sources})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE zahlorin_warnings)
  set_target_properties(${target} PROPERTIES AUTOMOC OFF)
endfunction()

# zahlorin_forbid_toolkit_names(header...): stops the configure step if one of the face
# headers names a toolkit: a Qt class (QWidget, QImage ...) or header, <windows.h> or one of
# its window types (HWND, HDC ...), even in a forward declaration or a comment.
function(zahlorin_forbid_toolkit_names)
  set(qt_name "(^|[^A-Za-z0-9_])Q[A-Z][A-Za-z0-9_]*")
  foreach(header ${ARGN})
    set(file ${CMAKE_CURRENT_SOURCE_DIR}/${header})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    zahlorin_toolkit_in_file(${file} found)
    if(NOT found)
      file(STRINGS ${file} lines REGEX "${qt_name}")
      if(lines)
        list(GET lines 0 found)
      endif()
    endif()
    if(found)
      message(FATAL_ERROR "${file} is a face and may not name a toolkit: ${found}")
    endif()
  endforeach()
endfunction()

# zahlorin_check_sources_see_no_toolkit(target): adds SeesNoToolkit.cpp to target's sources,
# so that target does not build where its code could see Qt, the Windows API (outside a
# Windows compiler), emscripten's headers (outside emscripten) or the Win32 backend's
# definitions.
function(zahlorin_check_sources_see_no_toolkit target)
  target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tools/cmake/SeesNoToolkit.cpp)
endfunction()
