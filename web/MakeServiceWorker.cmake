# Writes the site's service worker (sw.js) from its template: the files it keeps for offline
# play, and a version made of their contents, so a new build replaces what a tablet kept.
#
#   cmake -DSITE=<site folder> -DTEMPLATE=<sw.js.in> -P MakeServiceWorker.cmake
file(GLOB files RELATIVE "${SITE}" "${SITE}/*")
list(REMOVE_ITEM files sw.js)
list(SORT files)
set(hashes "")
set(list "'./'")
foreach(file IN LISTS files)
    file(MD5 "${SITE}/${file}" hash)
    string(APPEND hashes "${file}:${hash};")
    string(APPEND list ", './${file}'")
endforeach()
string(MD5 version "${hashes}")
string(SUBSTRING "${version}" 0 12 version)
set(TUMBALO_CACHE_VERSION "tumbalo-${version}")
set(TUMBALO_CACHE_FILES "${list}")
configure_file("${TEMPLATE}" "${SITE}/sw.js" @ONLY)
