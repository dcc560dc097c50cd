# One level by the autopilot through the command line, as `--level all` drives each one:
# passes when the run completes it (exit 0), or when the level is not meant for the
# vehicle and the run says so and drives nothing.
#   cmake -Dcurbside=<binary> -Dlevel=N -Dvehicle=V -P autopilot_level.cmake
execute_process(COMMAND ${curbside} --headless --autopilot --level ${level} --vehicle ${vehicle}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(status EQUAL 0)
  return()
endif()
if(status EQUAL 1 AND out MATCHES "(^|\n)level ${level}: not meant for vehicle ${vehicle}, skipped\ncompleted 0/0\n")
  return()
endif()
message(FATAL_ERROR "level ${level} with vehicle ${vehicle}: the autopilot run exited ${status}")
