cmake_minimum_required(VERSION 3.16)

# Lists the end-to-end cases for CTest from the test program's own table: one case per
# test function, or per row of its data table, each run in a process of its own. Run
# after the program is built:
#   cmake -D TEST_EXECUTABLE=... -D OUTPUT=... -D SLOW_CASES=... [-D LABEL=...] [-D NAME=...]
#         [-D ENVIRONMENT=...] -P discover_end_to_end.cmake
# SLOW_CASES names the cases (function or function:row) that wait out a 30-second limit.
# LABEL (default end_to_end) is the cases' CTest label, NAME (default LABEL) the start of
# their names. ENVIRONMENT is what the cases run with, pairs separated by commas (default
# the offscreen platform at 96 dpi).
if(NOT LABEL)
  set(LABEL end_to_end)
endif()
if(NOT NAME)
  set(NAME ${LABEL})
endif()
if(NOT ENVIRONMENT)
  set(ENVIRONMENT "QT_QPA_PLATFORM=offscreen,QT_FONT_DPI=96")
endif()
string(REPLACE "," "\\;" environment "${ENVIRONMENT}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 ${TEST_EXECUTABLE} -datatags
  OUTPUT_VARIABLE listing
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${TEST_EXECUTABLE} -datatags failed: ${result}")
endif()

string(REPLACE "\n" ";" lines "${listing}")
set(found "")
set(script "")
foreach(line IN LISTS lines)
  if(line STREQUAL "")
    continue()
  endif()
  # "TestClass function [row]": rows are named in one word.
  string(REPLACE " " ";" parts "${line}")
  list(LENGTH parts count)
  if(count LESS 2 OR count GREATER 3)
    message(FATAL_ERROR "cannot read the case '${line}'")
  endif()
  list(GET parts 1 case)
  if(count EQUAL 3)
    list(GET parts 2 row)
    string(APPEND case ":${row}")
  endif()
  list(APPEND found ${case})
  string(REPLACE ":" "_" name "${NAME}_${case}")
  set(labels ${LABEL})
  if(case IN_LIST SLOW_CASES)
    set(labels "${LABEL}\\;slow")
  endif()
  string(APPEND script "add_test(${name} \"${TEST_EXECUTABLE}\" \"${case}\")\n")
  string(APPEND script "set_tests_properties(${name} PROPERTIES ENVIRONMENT \"${environment}\""
                       " LABELS \"${labels}\" TIMEOUT 300)\n")
endforeach()

foreach(slow IN LISTS SLOW_CASES)
  if(NOT slow IN_LIST found)
    message(FATAL_ERROR "the slow case '${slow}' is not among the test's cases")
  endif()
endforeach()
file(WRITE ${OUTPUT} "${script}")
