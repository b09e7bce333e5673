# cmake -DSOURCE=... -DDEST=... [-DOWNER_ONLY=ON] -P CopyIfMissing.cmake
# Copies a file into the program folder once; a file already there (perhaps changed by the user) stays.
# With OWNER_ONLY the copy is readable and writable by its owner alone.
if(NOT EXISTS "${DEST}")
    get_filename_component(dest_dir "${DEST}" DIRECTORY)
    file(MAKE_DIRECTORY "${dest_dir}")
    file(COPY_FILE "${SOURCE}" "${DEST}")
    if(OWNER_ONLY)
        file(CHMOD "${DEST}" PERMISSIONS OWNER_READ OWNER_WRITE)
    endif()
endif()
