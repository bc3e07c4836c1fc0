# Writes the site's service worker: the list of the site's files and a cache name made from
# their contents. Files in the site folder that the list does not name (left by an older build)
# are removed, so the folder holds what the service worker caches and nothing else.
#   cmake -DSITE=<site folder> -DLIST=<file of relative paths> -DTEMPLATE=<sw.js.in> -P sw.cmake
cmake_policy(VERSION 3.25)
file(STRINGS ${LIST} files)
list(SORT files)

set(digests)
set(quoted)
foreach(file IN LISTS files)
  file(SHA256 ${SITE}/${file} digest)
  string(APPEND digests "${file} ${digest}\n")
  list(APPEND quoted "\"${file}\"")
endforeach()
file(SHA256 ${TEMPLATE} template_digest)
string(APPEND digests "sw.js ${template_digest}\n")
string(SHA256 hash "${digests}")
string(SUBSTRING ${hash} 0 16 ZAHLORIN_SITE_HASH)
list(JOIN quoted ", " ZAHLORIN_SITE_FILES)
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)

file(GLOB_RECURSE present RELATIVE ${SITE} ${SITE}/*)
foreach(file IN LISTS present)
  if(NOT file STREQUAL "sw.js" AND NOT file IN_LIST files)
    file(REMOVE ${SITE}/${file})
  endif()
endforeach()
