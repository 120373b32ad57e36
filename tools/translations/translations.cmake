# Runs lupdate over the interface's texts: the tr() texts of src/gui and src/platform and the
# string table (written out as C++ by stringtable-messages).
#
#   cmake -DLUPDATE=... -DMESSAGES_TOOL=... -DSOURCE_DIR=<source> -DWORK_DIR=<folder>
#         -DTS_FILES=<a.ts;b.ts> [-DCHECK=ON] -P translations.cmake
#
# Without CHECK the .ts files are updated in place (new texts arrive unfinished). With CHECK
# they are left alone: copies in WORK_DIR are updated and the script fails when a text of the
# code has no finished translation, naming it.
foreach(var LUPDATE MESSAGES_TOOL SOURCE_DIR WORK_DIR TS_FILES)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "translations.cmake: ${var} is not set")
    endif()
endforeach()

file(MAKE_DIRECTORY ${WORK_DIR})
set(messages ${WORK_DIR}/stringtable_messages.cpp)
execute_process(COMMAND ${MESSAGES_TOOL} ${messages} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "stringtable-messages failed: ${result}")
endif()

# No source locations: they would change with every edit of the code and name build folders.
set(options -silent -locations none -no-obsolete -source-language fr_FR
    -I ${SOURCE_DIR}/src/gui -I ${SOURCE_DIR}/src)

function(report_untranslated ts)
    file(READ ${ts} content)
    # Readable sources for the report; ";" would split CMake lists.
    string(REPLACE "&amp;" "&" content "${content}")
    string(REPLACE "&apos;" "'" content "${content}")
    string(REPLACE "&quot;" "\"" content "${content}")
    string(REPLACE ";" "," content "${content}")
    # A message whose translation is unfinished or empty; comments may sit in between.
    set(between "[ \n]*(<[a-z]*comment>[^<]*</[a-z]*comment>[ \n]*)*")
    string(REGEX MATCHALL
        "<source>[^<]*</source>${between}<translation( type=\"unfinished\">|></translation>)"
        missing "${content}")
    if(NOT missing)
        return()
    endif()
    get_filename_component(name ${ts} NAME)
    set(list "")
    foreach(entry IN LISTS missing)
        string(REGEX REPLACE "^<source>([^<]*)</source>.*" "\\1" source "${entry}")
        string(APPEND list "\n    ${source}")
    endforeach()
    message(SEND_ERROR
        "${name}: texts of the code without a finished translation:${list}\n"
        "Run 'cmake --build <build> --target update_translations', translate them in "
        "resources/translations/${name} (Qt Linguist or a text editor) and mark them finished.")
endfunction()

foreach(ts IN LISTS TS_FILES)
    set(target ${ts})
    if(CHECK)
        get_filename_component(name ${ts} NAME)
        set(target ${WORK_DIR}/${name})
        file(COPY_FILE ${ts} ${target})
    endif()
    execute_process(
        COMMAND ${LUPDATE} ${options} ${SOURCE_DIR}/src/gui ${SOURCE_DIR}/src/platform
                ${messages} -ts ${target}
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "lupdate failed on ${ts}: ${result}")
    endif()
    if(CHECK)
        report_untranslated(${target})
    endif()
endforeach()
