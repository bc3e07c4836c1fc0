# Build checks for the layers: which folders may see Qt.

# zahlorin_forbid_qt_includes(folder...): stops the configure step if a source or header
# in one of the folders includes a Qt header or the platform's Qt internals.
function(zahlorin_forbid_qt_includes)
  foreach(folder ${ARGN})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS
         ${CMAKE_SOURCE_DIR}/${folder}/*.h ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    foreach(file ${files})
      file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q|qt|platform/qt/)")
      if(lines)
        list(GET lines 0 first)
        message(FATAL_ERROR "${file} may not include Qt or platform/qt/: ${first}")
      endif()
    endforeach()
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
  set(word "[^A-Za-z0-9_]")
  set(qt_name "(^|${word})Q[A-Z][A-Za-z0-9_]*")
  set(windows_include "#[ \t]*include[ \t]*[<\"]([Ww]indows|winuser|wingdi|commctrl)\\.h")
  set(windows_type "(^|${word})(HWND|HDC|HINSTANCE|HMODULE|HMENU|HFONT|HBRUSH|HICON|HCURSOR|WPARAM|LPARAM|LRESULT|WNDPROC|DWORD|LPCSTR)(${word}|$)")
  foreach(header ${ARGN})
    set(file ${CMAKE_CURRENT_SOURCE_DIR}/${header})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    foreach(pattern qt_name windows_include windows_type)
      file(STRINGS ${file} lines REGEX "${${pattern}}")
      if(lines)
        list(GET lines 0 first)
        message(FATAL_ERROR "${file} is a face and may not name a toolkit: ${first}")
      endif()
    endforeach()
  endforeach()
endfunction()
