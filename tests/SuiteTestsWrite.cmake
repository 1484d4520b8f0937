# Run by ctest through the file qivo_add_suite_tests (SuiteTests.cmake) writes:
# asks the test program for its cases and writes the CTest tests, one per suite
# (one per case for the suites in own_process_suites), to tests_file.
# In: program, tests_file, prefix, labels, environment, own_process_suites,
# working_dir, cmake_command.

# The program builds an application object even to list its cases: on the
# offscreen platform, as it runs.
execute_process(
  COMMAND "${cmake_command}" -E env QT_QPA_PLATFORM=offscreen "${program}" --gtest_list_tests
  WORKING_DIRECTORY "${working_dir}"
  TIMEOUT 120
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE listing_errors
  RESULT_VARIABLE listing_result)
if(NOT listing_result EQUAL 0)
  message(FATAL_ERROR "${program} --gtest_list_tests failed (${listing_result}):\n${listing}\n${listing_errors}")
endif()

# The listing: "Suite." on a line of its own, then "  Case" for each case;
# parameterised ones are followed by "  # GetParam() = ...", left out here.
# Semicolons and brackets (only in those comments) would split the lines wrongly.
string(REPLACE ";" "," listing "${listing}")
string(REPLACE "[" "(" listing "${listing}")
string(REPLACE "]" ")" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites "")
foreach(line IN LISTS lines)
  if(line MATCHES "^  ([^ ]+)")
    list(APPEND "cases_of_${suite}" "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^([^ ]+)\\.( |$)")
    set(suite "${CMAKE_MATCH_1}")
    list(APPEND suites "${suite}")
    set("cases_of_${suite}" "")
  endif()
endforeach()

set(content "")
# Adds the CTest test `name` running the cases `filter` selects; `disabled`
# when GoogleTest would run none of them.
macro(add_suite_test name filter disabled)
  string(APPEND content
    "add_test([==[${name}]==] [==[${program}]==] [==[--gtest_filter=${filter}]==])\n"
    "set_tests_properties([==[${name}]==] PROPERTIES"
    " LABELS [==[${labels}]==] ENVIRONMENT [==[${environment}]==]"
    " WORKING_DIRECTORY [==[${working_dir}]==] SKIP_RETURN_CODE 77")
  if(${disabled})
    string(APPEND content " DISABLED TRUE")
  endif()
  string(APPEND content ")\n")
endmacro()

foreach(suite IN LISTS suites)
  set(runnable FALSE)
  foreach(case IN LISTS "cases_of_${suite}")
    if(NOT case MATCHES "^DISABLED_" AND NOT suite MATCHES "(^|/)DISABLED_")
      set(runnable TRUE)
    endif()
  endforeach()
  list(FIND own_process_suites "${suite}" own_process)
  if(own_process GREATER -1)
    foreach(case IN LISTS "cases_of_${suite}")
      set(case_disabled FALSE)
      if(case MATCHES "^DISABLED_" OR suite MATCHES "(^|/)DISABLED_")
        set(case_disabled TRUE)
      endif()
      add_suite_test("${prefix}/${suite}.${case}" "${suite}.${case}" case_disabled)
    endforeach()
  else()
    set(suite_disabled TRUE)
    if(runnable)
      set(suite_disabled FALSE)
    endif()
    add_suite_test("${prefix}/${suite}" "${suite}.*" suite_disabled)
  endif()
endforeach()

foreach(suite IN LISTS own_process_suites)
  list(FIND suites "${suite}" found)
  if(found EQUAL -1)
    set(name "${prefix}/${suite}_IS_NOT_A_SUITE")
    string(APPEND content
      "add_test([==[${name}]==] [==[${cmake_command}]==] -E echo"
      " [==[tests/CMakeLists.txt names ${suite} to run one process per test, but the program has no such suite]==])\n"
      "set_tests_properties([==[${name}]==] PROPERTIES LABELS [==[${labels}]==] WILL_FAIL TRUE)\n")
  endif()
endforeach()

file(WRITE "${tests_file}" "${content}")
