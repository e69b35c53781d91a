# cmake -DSOURCE=<tools folder> -DDEST=<npm folder> -DNPM=<npm> -DSTAMP=<file> -P InstallArt.cmake
# Installs the vector emoji set pinned by package-lock.json into DEST, once for every build folder
# that shares DEST: skipped while the installed lock matches, one build at a time. Touches STAMP.
file(MAKE_DIRECTORY "${DEST}")
file(LOCK "${DEST}/.lock" GUARD PROCESS TIMEOUT 1800)
set(installed FALSE)
if(EXISTS "${DEST}/installed-package-lock.json" AND EXISTS "${DEST}/node_modules")
    file(SHA256 "${DEST}/installed-package-lock.json" have)
    file(SHA256 "${SOURCE}/package-lock.json" want)
    if(have STREQUAL want)
        set(installed TRUE)
    endif()
endif()
if(NOT installed)
    file(REMOVE "${DEST}/installed-package-lock.json")
    file(COPY "${SOURCE}/package.json" "${SOURCE}/package-lock.json" DESTINATION "${DEST}")
    execute_process(COMMAND "${NPM}" ci --no-audit --no-fund --ignore-scripts --loglevel=error
                    WORKING_DIRECTORY "${DEST}" RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "npm ci failed in ${DEST} (${status})")
    endif()
    file(COPY_FILE "${SOURCE}/package-lock.json" "${DEST}/installed-package-lock.json")
endif()
file(TOUCH "${STAMP}")
