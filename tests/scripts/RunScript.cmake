# Plays one input script headless on a fresh data folder (holding the given profile, when one is
# named) and checks that it passed and that the given log texts (separated by "|") appear in that
# order.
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
string(REPLACE "|" ";" expected "${EXPECT_IN_ORDER}")
set(rest "${log}")
foreach(text IN LISTS expected)
  string(FIND "${rest}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "missing, or out of order: \"${text}\"\n${log}")
  endif()
  string(LENGTH "${text}" length)
  math(EXPR after "${at} + ${length}")
  string(SUBSTRING "${rest}" ${after} -1 rest)
endforeach()
