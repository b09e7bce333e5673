# Test programs that print many households or many templates are too long to run as one CTest entry:
# on a machine of two cores, or one busy with other work, a single process that prints them all one
# after another runs into the suite's time limit though nothing in it is wrong. Such a program runs
# as several entries instead, which CTest spreads over the cores like any other tests:
# - each row of the functions named in ROWS_OF is an entry of its own, TEST:FUNCTION:ROW (a row's
#   tag with everything but letters and digits written as "_"); where the program has global rows
#   (initTestCase_data), each global row is an entry, with all the function's own rows;
# - every other function of the program runs in one more entry, under the program's own name.
# The entries are read from the program itself (its -datatags listing) each time it is linked, so
# that a function or a row added later runs too, and none is ever left out.
#
# korvane_split_test(test ROWS_OF function... [ENVIRONMENT var=value...])
#     registers the entries of the program `test` (a target) in the calling directory.
# korvane_split_test_variant(test SUFFIX suffix ENVIRONMENT var=value...)
#     runs every entry once more, named with the suffix after the program's name, in that
#     environment instead (a font set, for example).
# korvane_split_test_environment(test result)
#     the environment of the program's own entries, NOTFOUND when it is not split.

set(KORVANE_SPLIT_TEST_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/SplitTestEntries.cmake)

function(korvane_split_test test)
    cmake_parse_arguments(PARSE_ARGV 1 SPLIT "" "" "ROWS_OF;ENVIRONMENT")
    set(settings ${CMAKE_CURRENT_BINARY_DIR}/${test}-split/settings.cmake)
    set(entries ${CMAKE_CURRENT_BINARY_DIR}/${test}-split/entries.cmake)
    set(content "set(SPLIT_TEST [==[${test}]==])\n")
    string(APPEND content "set(SPLIT_ROWS_OF [==[${SPLIT_ROWS_OF}]==])\n")
    string(APPEND content "set(SPLIT_WORKING_DIRECTORY [==[${CMAKE_CURRENT_BINARY_DIR}]==])\n")
    string(APPEND content "set(SPLIT_DISCOVERY_ENVIRONMENT [==[${SPLIT_ENVIRONMENT}]==])\n")
    string(APPEND content "set(SPLIT_VARIANT_COUNT 0)\n")
    file(WRITE ${settings} "${content}")
    set_property(GLOBAL PROPERTY KORVANE_SPLIT_SETTINGS_${test} ${settings})
    set_property(GLOBAL PROPERTY KORVANE_SPLIT_ENVIRONMENT_${test} ${SPLIT_ENVIRONMENT})
    korvane_split_test_variant(${test} SUFFIX "" ENVIRONMENT ${SPLIT_ENVIRONMENT})

    add_custom_command(TARGET ${test} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -DSETTINGS=${settings} -DPROGRAM=$<TARGET_FILE:${test}> -DOUTPUT=${entries}
                -P ${KORVANE_SPLIT_TEST_SCRIPT}
        COMMENT "Listing the test entries of ${test}"
        VERBATIM)
    # Before the program is first built its entries are unknown: one entry then says so and fails.
    set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${test}-split/include.cmake)
    file(WRITE ${include_file}
        "if(EXISTS [==[${entries}]==])\n"
        "    include([==[${entries}]==])\n"
        "else()\n"
        "    add_test([==[${test}_NOT_BUILT]==] [==[${test}_NOT_BUILT]==])\n"
        "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

function(korvane_split_test_variant test)
    cmake_parse_arguments(PARSE_ARGV 1 VARIANT "" "SUFFIX" "ENVIRONMENT")
    get_property(settings GLOBAL PROPERTY KORVANE_SPLIT_SETTINGS_${test})
    if(NOT settings)
        message(FATAL_ERROR "${test} is not a split test: korvane_split_test(${test} ...) first")
    endif()
    include(${settings})
    set(index ${SPLIT_VARIANT_COUNT})
    math(EXPR count "${index} + 1")
    file(APPEND ${settings}
        "set(SPLIT_VARIANT_${index}_SUFFIX [==[${VARIANT_SUFFIX}]==])\n"
        "set(SPLIT_VARIANT_${index}_ENVIRONMENT [==[${VARIANT_ENVIRONMENT}]==])\n"
        "set(SPLIT_VARIANT_COUNT ${count})\n")
endfunction()

# The environment a split test program's own entries run in (korvane_split_test's ENVIRONMENT), or
# NOTFOUND for a program that is not split.
function(korvane_split_test_environment test result)
    get_property(settings GLOBAL PROPERTY KORVANE_SPLIT_SETTINGS_${test})
    get_property(environment GLOBAL PROPERTY KORVANE_SPLIT_ENVIRONMENT_${test})
    if(settings)
        set(${result} "${environment}" PARENT_SCOPE)
    else()
        set(${result} NOTFOUND PARENT_SCOPE)
    endif()
endfunction()
