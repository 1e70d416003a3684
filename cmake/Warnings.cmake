# Our own code builds warning-free; third-party headers come in as SYSTEM includes.
function(brisolo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()
