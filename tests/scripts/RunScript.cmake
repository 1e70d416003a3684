# Plays one input script headless on a fresh data folder (holding the given profile, when one is
# named) and checks that it passed and that the given log texts (separated by "|") appear in that
# order.
#
# EXPECT_FILE, when given, names a file of further checks, one a line, in order within each kind:
#   log TEXT        the run's log holds TEXT (after the previous log check)
#   save TEXT       the save file, printed by PROFILE_TOOL with all white space removed, holds TEXT
#   analytics TEXT  the attribution sink's log holds TEXT (after the previous analytics check)
# SCRIPT2 and CLOCK_AHEAD2: see the restart below.
# (Square brackets in a TEXT must pair up: CMake reads a line with an open one as part of the next.)
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
if(DEFINED PROFILE)
  execute_process(COMMAND "${PROFILE_TOOL}" write "${PROFILE}" "${WORK_DIR}" RESULT_VARIABLE written
                  OUTPUT_VARIABLE profile_out ERROR_VARIABLE profile_err)
  if(NOT written EQUAL 0)
    message(FATAL_ERROR "the profile ${PROFILE} could not be written:\n${profile_out}${profile_err}")
  endif()
endif()
set(seed)
if(DEFINED SEED)
  set(seed --seed "${SEED}")
endif()
execute_process(
  COMMAND "${BRISOLO}" --headless ${seed} --data-dir "${WORK_DIR}" --input-script "${SCRIPT}" --quit-after 150
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
set(log "${out}${err}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the script failed (exit ${rc}):\n${log}")
endif()

# SCRIPT2, when given, is a restart on the same data folder, its clock CLOCK_AHEAD2 seconds (default 0)
# after the present; the checks below read the two runs' logs one after the other.
if(DEFINED SCRIPT2)
  set(ahead)
  if(DEFINED CLOCK_AHEAD2)
    set(ahead --clock-ahead "${CLOCK_AHEAD2}")
  endif()
  execute_process(
    COMMAND "${BRISOLO}" --headless ${seed} ${ahead} --data-dir "${WORK_DIR}" --input-script "${SCRIPT2}"
            --quit-after 150
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  string(APPEND log "\n--- restart ---\n${out}${err}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the restart's script failed (exit ${rc}):\n${log}")
  endif()
endif()

# Fails unless every text of `texts` is in `haystack`, each after the one before.
function(expect_in_order what haystack texts)
  set(rest "${haystack}")
  foreach(text IN LISTS texts)
    string(FIND "${rest}" "${text}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${what}: missing, or out of order: \"${text}\"\n${haystack}")
    endif()
    string(LENGTH "${text}" length)
    math(EXPR after "${at} + ${length}")
    string(SUBSTRING "${rest}" ${after} -1 rest)
  endforeach()
endfunction()

string(REPLACE "|" ";" expected "${EXPECT_IN_ORDER}")
expect_in_order("log" "${log}" "${expected}")

if(DEFINED EXPECT_FILE)
  file(STRINGS "${EXPECT_FILE}" lines)
  set(logs)
  set(saves)
  set(events)
  foreach(line IN LISTS lines)
    if(line MATCHES "^log (.+)$")
      list(APPEND logs "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^save (.+)$")
      list(APPEND saves "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^analytics (.+)$")
      list(APPEND events "${CMAKE_MATCH_1}")
    elseif(NOT line MATCHES "^(#.*)?$")
      message(FATAL_ERROR "${EXPECT_FILE}: not a check: ${line}")
    endif()
  endforeach()
  expect_in_order("log" "${log}" "${logs}")
  execute_process(COMMAND "${PROFILE_TOOL}" print "${WORK_DIR}" OUTPUT_VARIABLE save RESULT_VARIABLE printed)
  if(NOT printed EQUAL 0)
    message(FATAL_ERROR "the save file in ${WORK_DIR} does not print (exit ${printed})")
  endif()
  string(REGEX REPLACE "[ \t\r\n]" "" save "${save}")
  foreach(text IN LISTS saves)
    string(FIND "${save}" "${text}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "save: missing \"${text}\"\n${save}")
    endif()
  endforeach()
  file(READ "${WORK_DIR}/analytics/attribution.jsonl" attribution)
  expect_in_order("analytics" "${attribution}" "${events}")
endif()
