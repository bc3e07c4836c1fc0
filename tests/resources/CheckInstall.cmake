# Installs the build into a scratch prefix and checks where the desktop files land.
#   cmake -DBUILD_DIR=... -DPREFIX=... -P CheckInstall.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
set(expected
  share/applications/org.example.zahlorin.desktop
  share/metainfo/org.example.zahlorin.metainfo.xml
  share/icons/hicolor/32x32/apps/org.example.zahlorin.png
  share/icons/hicolor/48x48/apps/org.example.zahlorin.png
  share/icons/hicolor/64x64/apps/org.example.zahlorin.png
  share/icons/hicolor/128x128/apps/org.example.zahlorin.png
  share/icons/hicolor/256x256/apps/org.example.zahlorin.png
  share/icons/hicolor/scalable/apps/org.example.zahlorin.svg
  share/man/man6/zahlorin.6)
if(DEFINED ENV{ZAHLORIN_EXPECT_BINARY})
  list(APPEND expected "$ENV{ZAHLORIN_EXPECT_BINARY}")
endif()
foreach(path IN LISTS expected)
  if(NOT EXISTS "${PREFIX}/${path}")
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()
file(READ "${PREFIX}/share/metainfo/org.example.zahlorin.metainfo.xml" metainfo)
if(NOT metainfo MATCHES "<release version=\"1\\.0\\.0\\.0\"")
  message(FATAL_ERROR "metainfo does not name release 1.0.0.0")
endif()
file(READ "${PREFIX}/share/applications/org.example.zahlorin.desktop" desktop)
if(NOT desktop MATCHES "\nIcon=org\\.example\\.zahlorin\n")
  message(FATAL_ERROR "desktop file does not name the installed icon")
endif()
