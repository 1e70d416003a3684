# Our own code builds warning-free; third-party headers come in as SYSTEM includes.
function(brisolo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  # At -O3 GCC 12 reports false overlaps inside libstdc++'s string concatenation (GCC bug 105329).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE $<$<CONFIG:Release>:-Wno-error=restrict>)
  endif()
endfunction()
