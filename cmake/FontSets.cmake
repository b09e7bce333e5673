# Font sets for the tests: each set is a private fontconfig configuration that knows exactly the font
# files it names (linked into the build tree) and maps the generic families to its own, so that what
# the machine happens to have installed decides nothing. Every set carries the fallbacks the install
# script brings for the scripts its own fonts lack (Chinese, Japanese and Korean, Thai, Devanagari, Arabic,
# Hebrew) and for emoji, which fontconfig finds for a letter as it does on a desktop. The emoji fonts are
# Symbola, and Unifont's upper planes for the emoji Symbola is too old to have (it ends at Unicode 9): both
# are outlines, which Qt's PDF writer prints as it prints letters, where a colour font's bitmaps (Noto Color
# Emoji) print as nothing at all.
# A test runs under a set when FONTCONFIG_FILE names the set's fonts.conf.
#
# korvane_font_set(NAME [PAPER] SANS family SERIF family MONO family [LETTERS family] FILES glob...)
# A PAPER set is one only the tests of printed pages and charts run under (korvane_test_under_font_sets
# with PAPER): a font whose letters are unusually wide, for the widths of what prints, which the windows
# measure by the same font metrics that the other sets already try.
# LETTERS names the font, among the set's files, that draws the Latin, Greek and Cyrillic letters the
# set's own fonts lack (Vietnamese letters with two marks): it comes before the other fallbacks, whose
# first, WenQuanYi Micro Hei, draws some of them as other letters ("ờ" as "ớ").
set(KORVANE_FONT_SETS_DIR ${CMAKE_BINARY_DIR}/fontsets)
set(KORVANE_FALLBACK_FONTS /usr/share/fonts/truetype/wqy/wqy-microhei.ttc
    /usr/share/fonts/truetype/noto/NotoSansThai-*.ttf /usr/share/fonts/truetype/noto/NotoSansDevanagari-*.ttf
    /usr/share/fonts/truetype/noto/NotoSansArabic-*.ttf /usr/share/fonts/truetype/noto/NotoSansHebrew-*.ttf
    /usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf /usr/share/fonts/opentype/unifont/unifont_upper.otf)
set(KORVANE_FONT_SETS "")
set(KORVANE_PAPER_FONT_SETS "")

function(korvane_font_set name)
    cmake_parse_arguments(SET "PAPER" "SANS;SERIF;MONO;LETTERS" "FILES" ${ARGN})
    set(folder ${KORVANE_FONT_SETS_DIR}/${name})
    file(REMOVE_RECURSE ${folder}/fonts)
    file(MAKE_DIRECTORY ${folder}/fonts)
    foreach(pattern ${SET_FILES} ${KORVANE_FALLBACK_FONTS})
        file(GLOB found ${pattern})
        # A desktop may keep a colour emoji font beside a set's own (Noto Color Emoji among the Noto
        # fonts): it would stand in for the emoji font and print nothing.
        list(FILTER found EXCLUDE REGEX "ColorEmoji")
        if(NOT found)
            message(FATAL_ERROR "The test font set '${name}' needs ${pattern}: run scripts/install-deps.sh")
        endif()
        foreach(font ${found})
            get_filename_component(file_name ${font} NAME)
            file(CREATE_LINK ${font} ${folder}/fonts/${file_name} SYMBOLIC)
        endforeach()
    endforeach()
    set(FONT_DIR ${folder}/fonts)
    set(CACHE_DIR ${KORVANE_FONT_SETS_DIR}/cache)
    set(SANS ${SET_SANS})
    set(SERIF ${SET_SERIF})
    set(MONO ${SET_MONO})
    set(LETTERS "")
    if(SET_LETTERS)
        set(LETTERS "<family>${SET_LETTERS}</family>")
    endif()
    configure_file(${PROJECT_SOURCE_DIR}/tests/fontsets/fonts.conf.in ${folder}/fonts.conf @ONLY)
    if(SET_PAPER)
        set(KORVANE_PAPER_FONT_SETS ${KORVANE_PAPER_FONT_SETS} ${name} PARENT_SCOPE)
    else()
        set(KORVANE_FONT_SETS ${KORVANE_FONT_SETS} ${name} PARENT_SCOPE)
    endif()
endfunction()

# The set every test runs under unless it names another.
set(KORVANE_DEFAULT_FONT_SET dejavu)

korvane_font_set(dejavu SANS "DejaVu Sans" SERIF "DejaVu Serif" MONO "DejaVu Sans Mono"
    FILES /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
          /usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf /usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf
          /usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf /usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf)
korvane_font_set(noto SANS "Noto Sans" SERIF "Noto Serif" MONO "WenQuanYi Micro Hei Mono"
    FILES /usr/share/fonts/truetype/noto/*.ttf)
korvane_font_set(liberation SANS "Liberation Sans" SERIF "Liberation Serif" MONO "Liberation Mono"
    FILES /usr/share/fonts/truetype/liberation2/*.ttf)
korvane_font_set(cantarell SANS "Cantarell" SERIF "Cantarell" MONO "Cantarell"
    FILES /usr/share/fonts/opentype/cantarell/*.otf)
# B612's digits are among the widest of any desktop font: "9999.999" takes a sixth more room than in
# DejaVu Sans, Noto Sans, Liberation Sans or Cantarell, and its lines are as high as Noto Sans's.
# Its Mono files also call themselves "B612" in their regular style, and fontconfig would print plain
# B612 text in one of them: the set holds the proportional files alone. B612 has no Vietnamese: DejaVu
# Sans draws the letters it lacks.
korvane_font_set(b612 PAPER SANS "B612" SERIF "B612" MONO "B612" LETTERS "DejaVu Sans"
    FILES /usr/share/fonts/opentype/b612/B612-*.otf /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
          /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)

# korvane_test_under_font_sets(test [PAPER] [COMMAND command...]): the test runs again under every other set,
# as test-SET, and with PAPER under the sets for printed widths too; its command is the program of its
# name unless given.
function(korvane_test_under_font_sets test)
    cmake_parse_arguments(TEST "PAPER" "" "COMMAND" ${ARGN})
    if(NOT TEST_COMMAND)
        set(TEST_COMMAND ${test})
    endif()
    # A program run as several entries (cmake/SplitTests.cmake) runs all of them under each set.
    korvane_split_test_environment(${test} split_environment)
    if(split_environment)
        set(environment ${split_environment})
    else()
        get_test_property(${test} ENVIRONMENT environment)
        get_test_property(${test} LABELS labels)
        get_test_property(${test} TIMEOUT timeout)
    endif()
    set(sets ${KORVANE_FONT_SETS})
    if(TEST_PAPER)
        list(APPEND sets ${KORVANE_PAPER_FONT_SETS})
    endif()
    foreach(set ${sets})
        if(NOT set STREQUAL KORVANE_DEFAULT_FONT_SET)
            set(set_environment ${environment})
            list(FILTER set_environment EXCLUDE REGEX "^FONTCONFIG_FILE=")
            list(APPEND set_environment FONTCONFIG_FILE=${KORVANE_FONT_SETS_DIR}/${set}/fonts.conf)
            if(split_environment)
                korvane_split_test_variant(${test} SUFFIX -${set} ENVIRONMENT ${set_environment})
                continue()
            endif()
            add_test(NAME ${test}-${set} COMMAND ${TEST_COMMAND})
            set_tests_properties(${test}-${set} PROPERTIES ENVIRONMENT "${set_environment}")
            if(labels)
                set_tests_properties(${test}-${set} PROPERTIES LABELS "${labels}")
            endif()
            if(timeout)
                set_tests_properties(${test}-${set} PROPERTIES TIMEOUT "${timeout}")
            endif()
        endif()
    endforeach()
endfunction()
