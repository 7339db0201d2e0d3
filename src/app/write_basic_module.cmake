# Writes the Quorvel module for LibreOffice Basic: `wendrel --source module`
# into OUT (cmake -DPROGRAM=... -DOUT=... -P this file).
set(ENV{ASAN_OPTIONS} detect_leaks=0)
set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND ${PROGRAM} --source module OUTPUT_FILE ${OUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE ${OUT})
  message(FATAL_ERROR "wendrel --source module failed: ${status}")
endif()
