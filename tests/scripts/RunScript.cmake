# Plays one input script headless on a fresh data folder and checks that it passed and that the
# given log texts (separated by "|") appear in that order.
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
execute_process(
  COMMAND "${BRISOLO}" --headless --data-dir "${WORK_DIR}" --input-script "${SCRIPT}" --quit-after 90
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
