# The core's include guard (cmake/HaldenSources.cmake), tried on scratch projects: each case
# writes one core file (and the header beside it) and configures; the guard must refuse exactly
# the cases that include Qt or the program above the core.
# Run as: cmake -DGUARD_FILE=<HaldenSources.cmake> -DWORK=<scratch folder> -P guard_test.cmake
cmake_minimum_required(VERSION 3.25)

# name | text of src/part.cpp | text of src/part.h | refused
set(cases
  "clean|#include \"script/scriptstring.h\"\n#include <vector>\n||0"
  "qt in the source|#include <QString>\n||1"
  "qt module path|#include <QtCore/qglobal.h>\n||1"
  "app header|#include \"app/haldenapp.h\"\n||1"
  "editors header|  #  include \"editors/inputview.h\"\n||1"
  "rowviews header|#include \"rowviews/cfgview.h\"\n||1"
  "framework header in the header beside|#include \"part.h\"\n|#include \"framework/qtext.h\"\n|1"
  "a dialogs folder|#include \"builder/dialogs/builddialog.h\"\n||1"
  "dialogs at the top|#include <dialogs/any.h>\n||1"
  "core names that only look alike|#include \"script/appvalues.h\"\n#include \"builder/dialogstate.h\"\n||0"
)

set(failures "")
set(n 0)
foreach(c IN LISTS cases)
  string(REPLACE "|" ";" fields "${c}")
  list(GET fields 0 name)
  list(GET fields 1 source)
  list(GET fields 2 header)
  list(GET fields 3 refused)
  math(EXPR n "${n} + 1")
  set(dir ${WORK}/case${n})
  file(REMOVE_RECURSE ${dir})
  file(WRITE ${dir}/src/part.cpp "${source}")
  if(header)
    file(WRITE ${dir}/src/part.h "${header}")
  endif()
  file(WRITE ${dir}/CMakeLists.txt
    "cmake_minimum_required(VERSION 3.25)\nproject(guardcase NONE)\ninclude(${GUARD_FILE})\n"
    "halden_sources(files src)\nhalden_guard_core(\"\${files}\")\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${dir} -B ${dir}/build
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(status EQUAL 0)
    set(got 0)
  elseif(err MATCHES "halden_core must not use")
    set(got 1)
  else()
    set(got "configure failed otherwise: ${err}")
  endif()
  if(NOT got STREQUAL refused)
    string(APPEND failures "  ${name}: expected refused=${refused}, got ${got}\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "core guard:\n${failures}")
endif()
message(STATUS "core guard: ${n} cases as expected")
