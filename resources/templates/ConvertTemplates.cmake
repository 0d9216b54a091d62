# cmake -DSOFFICE=... -DOUTPUT_DIR=... -DPROFILE_DIR=... -DSOURCES=a.fods;b.fods -P ConvertTemplates.cmake
# Turns the flat OpenDocument sources of the spreadsheet templates into the
# .xls files of Prt/, with LibreOffice on a profile of its own so a running
# office of the user is never involved, and fails when a file did not come out.
file(MAKE_DIRECTORY ${OUTPUT_DIR})
set(outputs)
foreach(source IN LISTS SOURCES)
    get_filename_component(name ${source} NAME_WE)
    list(APPEND outputs ${OUTPUT_DIR}/${name}.xls)
endforeach()
file(REMOVE ${outputs})
execute_process(
    COMMAND ${SOFFICE} --headless --norestore -env:UserInstallation=file://${PROFILE_DIR}
            --convert-to "xls:MS Excel 97" --outdir ${OUTPUT_DIR} ${SOURCES}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output TIMEOUT 300)
foreach(file IN LISTS outputs)
    if(NOT EXISTS ${file})
        message(FATAL_ERROR "LibreOffice did not make ${file} (${result}): ${output}")
    endif()
endforeach()
