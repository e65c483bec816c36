# Names the service worker's cache after what the site holds, so a new build
# replaces the cached one on the next start:
#   cmake -DSITE=folder -P WebCacheName.cmake
# The worker's "@BUILD@" becomes a digest of the other files of the site.
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files sw.js)
list(SORT files)
set(digests)
foreach(f ${files})
  file(SHA256 ${SITE}/${f} digest)
  string(APPEND digests "${f}:${digest}\n")
endforeach()
string(SHA256 build "${digests}")
string(SUBSTRING ${build} 0 16 build)
file(READ ${SITE}/sw.js worker)
string(REPLACE "@BUILD@" ${build} worker "${worker}")
file(WRITE ${SITE}/sw.js "${worker}")
