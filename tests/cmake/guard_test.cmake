# The core's include guards (cmake/HaldenSources.cmake), tried on scratch projects: each case
# writes one core file (and the header beside it) and configures; the guards must refuse exactly
# the cases that include Qt or the program above the core, and a container file that includes
# the script layer or the build.
# Run as: cmake -DGUARD_FILE=<HaldenSources.cmake> -DWORK=<scratch folder> -P guard_test.cmake
cmake_minimum_required(VERSION 3.25)

# name | folder | text of part.cpp | text of part.h | refused
set(cases
  "clean|src|#include \"script/scriptstring.h\"\n#include <vector>\n||0"
  "qt in the source|src|#include <QString>\n||1"
  "qt module path|src|#include <QtCore/qglobal.h>\n||1"
  "app header|src|#include \"app/haldenapp.h\"\n||1"
  "editors header|src|  #  include \"editors/inputview.h\"\n||1"
  "rowviews header|src|#include \"rowviews/cfgview.h\"\n||1"
  "framework header in the header beside|src|#include \"part.h\"\n|#include \"framework/qtext.h\"\n|1"
  "a dialogs folder|src|#include \"builder/dialogs/builddialog.h\"\n||1"
  "dialogs at the top|src|#include <dialogs/any.h>\n||1"
  "core names that only look alike|src|#include \"script/appvalues.h\"\n#include \"builder/dialogstate.h\"\n||0"
  "container on the platform|src/containers|#include \"platform/paths.h\"\n#include \"strings/stringtable.h\"\n||0"
  "container on the script layer|src/containers|#include \"script/scriptstring.h\"\n||1"
  "container on the build|src/containers|#include \"part.h\"\n|#include \"builder/buildrequest.h\"\n|1"
  "container on Qt|src/containers|#include <QFile>\n||1"
)

set(failures "")
set(n 0)
foreach(c IN LISTS cases)
  string(REPLACE "|" ";" fields "${c}")
  list(GET fields 0 name)
  list(GET fields 1 folder)
  list(GET fields 2 source)
  list(GET fields 3 header)
  list(GET fields 4 refused)
  math(EXPR n "${n} + 1")
  set(dir ${WORK}/case${n})
  file(REMOVE_RECURSE ${dir})
  file(WRITE ${dir}/${folder}/part.cpp "${source}")
  if(header)
    file(WRITE ${dir}/${folder}/part.h "${header}")
  endif()
  file(WRITE ${dir}/CMakeLists.txt
    "cmake_minimum_required(VERSION 3.25)\nproject(guardcase NONE)\ninclude(${GUARD_FILE})\n"
    "halden_sources(files src src/containers)\nhalden_guard_core(\"\${files}\")\n"
    "halden_sources(containers src/containers)\nhalden_guard_containers(\"\${containers}\")\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${dir} -B ${dir}/build
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(status EQUAL 0)
    set(got 0)
  elseif(err MATCHES "halden_core must not use|the containers must not use")
    set(got 1)
  else()
    set(got "configure failed otherwise: ${err}")
  endif()
  if(NOT got STREQUAL refused)
    string(APPEND failures "  ${name}: expected refused=${refused}, got ${got}\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "core guards:\n${failures}")
endif()
message(STATUS "core guards: ${n} cases as expected")
