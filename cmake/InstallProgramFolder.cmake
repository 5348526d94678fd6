# Installing over an installation leaves the user's folders and the edition as they are.
install(DIRECTORY "${PROGRAM_FOLDER}/bmpp" DESTINATION .)
install(FILES "${PROGRAM_FOLDER}/manual_rev5.pdf" DESTINATION .)

install(CODE "set(shipped \"${PROGRAM_FOLDER}/newdata\")")
install(CODE [[
    set(folder "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
    if(NOT EXISTS "${folder}/edition.txt")
        file(WRITE "${folder}/edition.txt" "0\n")
    endif()

    # An upgrade resets the user's headings and prices, so newdata waits to be installed only when it has changed.
    function(fingerprint directory result)
        file(GLOB names RELATIVE "${directory}" "${directory}/*")
        list(REMOVE_ITEM names install.mem)
        foreach(name IN LISTS names)
            file(SHA1 "${directory}/${name}" hash)
            string(APPEND all "${name} ${hash}\n")
        endforeach()
        set(${result} "${all}" PARENT_SCOPE)
    endfunction()

    cmake_path(ABSOLUTE_PATH folder)
    fingerprint("${shipped}" new)
    fingerprint("${folder}/newdata" installed)
    if(NOT new STREQUAL installed)
        message(STATUS "Installing: ${folder}/newdata")
        file(REMOVE_RECURSE "${folder}/newdata")
        file(COPY "${shipped}" DESTINATION "${folder}" PATTERN install.mem EXCLUDE)
    endif()
]])
