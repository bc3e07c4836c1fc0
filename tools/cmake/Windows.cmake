# Windows builds: every program is one file that needs no DLL beyond Windows' own, so the
# C and C++ run-times and winpthread are linked in statically.
enable_language(RC)
add_link_options(-static -static-libgcc -static-libstdc++)

# zahlorin_add_windows_resources(TARGET NAME name DESCRIPTION text): builds TARGET as a GUI
# program with the project's icon, manifest and version record; NAME is its file name
# without .exe, DESCRIPTION the version record's file description (code page 1252 octal
# escapes for non-ASCII letters).
function(zahlorin_add_windows_resources target)
  cmake_parse_arguments(arg "" "NAME;DESCRIPTION" "" ${ARGN})
  set(ZAHLORIN_RC_NAME ${arg_NAME})
  set(ZAHLORIN_RC_DESCRIPTION ${arg_DESCRIPTION})
  set(ZAHLORIN_RC_ICON ${CMAKE_SOURCE_DIR}/resources/zahlorin-windows.ico)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}-resources)
  set(ZAHLORIN_RC_MANIFEST ${out}/${arg_NAME}.manifest)
  configure_file(${CMAKE_SOURCE_DIR}/app/windows/zahlorin.manifest.in ${ZAHLORIN_RC_MANIFEST} @ONLY)
  configure_file(${CMAKE_SOURCE_DIR}/app/windows/zahlorin.rc.in ${out}/${arg_NAME}.rc @ONLY)
  target_sources(${target} PRIVATE ${out}/${arg_NAME}.rc)
  set_source_files_properties(${out}/${arg_NAME}.rc PROPERTIES
    OBJECT_DEPENDS "${ZAHLORIN_RC_ICON};${ZAHLORIN_RC_MANIFEST}")
  set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON OUTPUT_NAME ${arg_NAME})
endfunction()
