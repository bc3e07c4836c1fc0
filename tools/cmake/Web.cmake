# WebAssembly builds (emscripten): the program throws and catches C++ exceptions, which
# emscripten leaves out unless both compiling and linking ask for them; its memory grows
# when a picture needs more. The exceptions are WebAssembly's own (every browser of the last
# years and node 20 have them; Debian's library cache has their libc++): the ones emscripten
# emulates in JavaScript send every call that may throw through a JavaScript wrapper, which
# makes the program larger and its pictures' decoding several times slower.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions -sALLOW_MEMORY_GROWTH=1)

# An optimising link runs emscripten's JavaScript passes, which need node's acorn module;
# Debian keeps it in /usr/share/nodejs, outside node's own search path. Every link gets that
# path, so a build started from a shell without NODE_PATH links too.
set(zahlorin_node_path "$ENV{NODE_PATH}")
if(NOT zahlorin_node_path)
  set(zahlorin_node_path /usr/share/nodejs)
endif()
foreach(lang C CXX)
  set(CMAKE_${lang}_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${zahlorin_node_path})
endforeach()
