# cmake -DSOURCE=... -DDEST=... -P CopyIfMissing.cmake
# Copies a file into the program folder once; a file already there (perhaps changed by the user) stays.
if(NOT EXISTS "${DEST}")
    get_filename_component(dest_dir "${DEST}" DIRECTORY)
    file(MAKE_DIRECTORY "${dest_dir}")
    file(COPY_FILE "${SOURCE}" "${DEST}")
endif()
