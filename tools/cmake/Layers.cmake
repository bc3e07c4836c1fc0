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
