# Configures the project as the release preset does and checks that the developer tools are gone.
file(REMOVE_RECURSE "${WORK_DIR}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${WORK_DIR}" -G "${GENERATOR}"
          -DCMAKE_BUILD_TYPE=Release -DBRISOLO_DEBUG_TOOLS=OFF
  RESULT_VARIABLE configured OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "the release configuration failed:\n${out}${err}")
endif()

execute_process(COMMAND "${CMAKE_COMMAND}" --build "${WORK_DIR}" --target help
                OUTPUT_VARIABLE targets RESULT_VARIABLE listed)
if(NOT listed EQUAL 0 OR NOT targets MATCHES "brisolo_game")
  message(FATAL_ERROR "the release build's targets could not be listed:\n${targets}")
endif()
if(targets MATCHES "brisolo_debug")
  message(FATAL_ERROR "the release build has debug-tools targets:\n${targets}")
endif()

# The executable's link line: without the tools here, with them in the development build (when
# that build has them), so the check can tell the two apart.
file(GLOB_RECURSE links "${WORK_DIR}/app/*link.txt" "${WORK_DIR}/build.ninja")
set(link "")
foreach(file IN LISTS links)
  file(READ "${file}" text)
  string(APPEND link "${text}")
endforeach()
if(NOT link MATCHES "brisolo_game")
  message(FATAL_ERROR "no link line of the executable found in ${WORK_DIR}")
endif()
if(link MATCHES "brisolo_debug")
  message(FATAL_ERROR "the release executable links the debug tools")
endif()
if(DEBUG_TOOLS_HERE AND EXISTS "${CONTROL_LINK}")
  file(READ "${CONTROL_LINK}" control)
  if(NOT control MATCHES "brisolo_debug")
    message(FATAL_ERROR "the development executable does not link the debug tools: the check proves nothing")
  endif()
endif()

# The executable's own source compiles in the release configuration.
if(GENERATOR MATCHES "Ninja")
  set(object app/CMakeFiles/brisolo.dir/main.cpp.o)
  execute_process(COMMAND "${CMAKE_COMMAND}" --build "${WORK_DIR}" --target "${object}"
                  RESULT_VARIABLE built OUTPUT_VARIABLE out ERROR_VARIABLE err)
else()
  execute_process(COMMAND "${CMAKE_COMMAND}" --build "${WORK_DIR}/app" --target main.cpp.o
                  RESULT_VARIABLE built OUTPUT_VARIABLE out ERROR_VARIABLE err)
endif()
if(NOT built EQUAL 0)
  message(FATAL_ERROR "the executable's main file does not compile in the release build:\n${out}${err}")
endif()
