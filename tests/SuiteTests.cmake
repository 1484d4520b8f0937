# One CTest test per GoogleTest suite.
#
# A CTest test per case starts a process (and builds its application object)
# for every case, which costs far more than most cases do. A test per suite
# runs the suite's cases in one process; a failing case is still named in the
# output, as GoogleTest prints it.
#
#   qivo_add_suite_tests(<target> PREFIX <name> LABELS <labels...>
#                        ENVIRONMENT <VAR=value...>
#                        [ONE_PROCESS_PER_TEST <suites...>])
#
# registers the suites of the test program <target> as <name>/<Suite>, run
# with --gtest_filter=<Suite>.*; the cases of each suite named in
# ONE_PROCESS_PER_TEST are registered one by one as <name>/<Suite>.<Case>, each
# in its own process. The suites are read from the program when ctest runs (as
# gtest_discover_tests does), so a new suite needs no change here. A suite
# named in ONE_PROCESS_PER_TEST that the program lacks (renamed, say) shows as
# a failing test, so that the list does not go stale without a word.
#
# A test whose cases were all skipped shows as skipped: the test main answers
# exit code 77 then.

set(QIVO_SUITE_TESTS_WRITER "${CMAKE_CURRENT_LIST_DIR}/SuiteTestsWrite.cmake")

function(qivo_add_suite_tests target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PREFIX" "LABELS;ENVIRONMENT;ONE_PROCESS_PER_TEST")
  set(base "${CMAKE_CURRENT_BINARY_DIR}/${arg_PREFIX}")
  set(tests_file "${base}_suites.cmake")
  set(include_file "${base}_suites_include.cmake")
  set(program "$<TARGET_FILE:${target}>")
  file(GENERATE OUTPUT "${include_file}" CONTENT
"set(program [==[${program}]==])
set(tests_file [==[${tests_file}]==])
if(EXISTS \"\${program}\")
  if(NOT EXISTS \"\${tests_file}\"
     OR NOT \"\${tests_file}\" IS_NEWER_THAN \"\${program}\"
     OR NOT \"\${tests_file}\" IS_NEWER_THAN \"\${CMAKE_CURRENT_LIST_FILE}\"
     OR NOT \"\${tests_file}\" IS_NEWER_THAN [==[${QIVO_SUITE_TESTS_WRITER}]==])
    set(prefix [==[${arg_PREFIX}]==])
    set(labels [==[${arg_LABELS}]==])
    set(environment [==[${arg_ENVIRONMENT}]==])
    set(own_process_suites [==[${arg_ONE_PROCESS_PER_TEST}]==])
    set(working_dir [==[${CMAKE_CURRENT_BINARY_DIR}]==])
    set(cmake_command [==[${CMAKE_COMMAND}]==])
    include([==[${QIVO_SUITE_TESTS_WRITER}]==])
  endif()
  include(\"\${tests_file}\")
else()
  add_test([==[${arg_PREFIX}_NOT_BUILT]==] [==[${arg_PREFIX}_NOT_BUILT]==])
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
