# Checks the manual pages:
#   cmake -DGROFF=... -DSOURCE_DIR=... -DBINARY_DIR=... -DREADME=... -DPAGES=... -P check-man-pages.cmake
# groff with every warning on must say nothing about any page; every action
# of the driver's script language (the first word of each in the README's
# table of actions) must head an entry of the SCRIPT LANGUAGE section of
# corvantis-play.1; and each compressed page must be the page itself,
# compressed without a name or a time (lintian's rule).
cmake_minimum_required(VERSION 3.25)
if(NOT GROFF)
  message(FATAL_ERROR "groff is not installed: `make setup` installs groff-base")
endif()

foreach(page IN LISTS PAGES)
  execute_process(COMMAND ${GROFF} -man -Tutf8 -ww -z ${SOURCE_DIR}/${page}
                  RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
  if(NOT status EQUAL 0 OR NOT said STREQUAL "")
    message(FATAL_ERROR "groff warns about ${page} (status ${status}):\n${said}")
  endif()

  set(gz ${BINARY_DIR}/${page}.gz)
  if(NOT EXISTS ${gz})
    message(FATAL_ERROR "${page}.gz was not built")
  endif()
  # gzip's header: the flags at byte 3 (8 = a file name follows), the time
  # in bytes 4 to 7.
  file(READ ${gz} header LIMIT 8 HEX)
  string(SUBSTRING "${header}" 6 2 flags)
  string(SUBSTRING "${header}" 8 8 mtime)
  math(EXPR named "0x${flags} & 8")
  if(NOT named EQUAL 0 OR NOT mtime STREQUAL "00000000")
    message(FATAL_ERROR "${page}.gz keeps a name or a time (flags ${flags}, time ${mtime}): gzip it with -n")
  endif()
  execute_process(COMMAND gzip -dc ${gz} OUTPUT_VARIABLE unpacked RESULT_VARIABLE status)
  file(READ ${SOURCE_DIR}/${page} source)
  if(NOT status EQUAL 0 OR NOT unpacked STREQUAL source)
    message(FATAL_ERROR "${page}.gz is not ${page} as it is now")
  endif()
endforeach()

# A text file as a list of its lines. A semicolon would split a line in two
# and a lone bracket would join lines, so they become commas and parentheses:
# nothing read here needs them.
function(read_lines file variable)
  file(READ ${file} text)
  string(REPLACE ";" "," text "${text}")
  string(REPLACE "[" "(" text "${text}")
  string(REPLACE "]" ")" text "${text}")
  string(REPLACE "\n" ";" text "${text}")
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()

# The README's table: rows from "| Action |" to the first line that is not a
# row; in the first cell, each `...` is one form of an action.
read_lines(${README} lines)
set(actions)
set(inTable OFF)
foreach(line IN LISTS lines)
  if(line MATCHES "^\\| Action \\|")
    set(inTable ON)
  elseif(inTable AND NOT line MATCHES "^\\|")
    break()
  elseif(inTable AND line MATCHES "^\\| *`")
    # The cell ends at the first " | "; an escaped "\|" inside it has no spaces.
    string(FIND "${line}" " | " end)
    string(SUBSTRING "${line}" 0 ${end} cell)
    string(REGEX MATCHALL "`[a-z]+" forms "${cell}")
    foreach(form IN LISTS forms)
      string(SUBSTRING "${form}" 1 -1 action)
      list(APPEND actions ${action})
    endforeach()
  endif()
endforeach()
list(REMOVE_DUPLICATES actions)
list(LENGTH actions count)
if(count LESS 10)
  message(FATAL_ERROR "found only ${count} actions in the README's table (${actions}): has the table moved?")
endif()

# The entries of the page's SCRIPT LANGUAGE section, up to its first
# subsection: the line after each .TP, whose first word (after the font
# macro) is the action.
read_lines(${SOURCE_DIR}/corvantis-play.1 lines)
set(documented)
set(inSection OFF)
set(tag OFF)
foreach(line IN LISTS lines)
  if(line MATCHES "^\\.S[HS] ")
    if(line MATCHES "^\\.SH \"?SCRIPT LANGUAGE")
      set(inSection ON)
    else()
      set(inSection OFF)
    endif()
  elseif(inSection AND line STREQUAL ".TP")
    set(tag ON)
  elseif(tag)
    set(tag OFF)
    if(line MATCHES "^\\.[BIR]+ +\"?([a-z]+)")
      list(APPEND documented ${CMAKE_MATCH_1})
    endif()
  endif()
endforeach()

foreach(action IN LISTS actions)
  if(NOT action IN_LIST documented)
    message(FATAL_ERROR "corvantis-play.1 does not document the action \"${action}\" (it documents: ${documented})")
  endif()
endforeach()
