# Writes OUTPUT, a source file defining curbside::versionLine(): "curbside VERSION", with
# the git commit when SOURCE_DIR is a git checkout (and "modified" when files differ from
# it). Run at every build; the file is rewritten only when the line changes, so an
# unchanged version compiles nothing.
cmake_minimum_required(VERSION 3.25)
set(line "curbside ${VERSION}")
find_package(Git QUIET)
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} rev-parse --short=12 HEAD
                  OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
  if(NOT failed AND commit)
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} status --porcelain --untracked-files=no
                    OUTPUT_VARIABLE changes ERROR_QUIET)
    if(changes)
      set(line "${line} (commit ${commit}, modified)")
    else()
      set(line "${line} (commit ${commit})")
    endif()
  endif()
endif()
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT
  "#include \"app/version.h\"\n\nconst char* curbside::versionLine() { return \"@line@\"; }\n" @ONLY)
