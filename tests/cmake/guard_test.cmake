# The include guards (cmake/HaldenSources.cmake), tried on scratch projects: each case writes
# one file of a library (and the header beside it, or the header alone) and configures; the guards
# must refuse exactly the cases where a core file includes Qt, a form or the program above the
# core, a container file the script layer or the build, and a form the core.
# Run as: cmake -DGUARD_FILE=<HaldenSources.cmake> -DWORK=<scratch folder> -P guard_test.cmake
cmake_minimum_required(VERSION 3.25)

# name | folder (src: the core) | text of part.cpp (none when empty) | text of part.h | refused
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
  "a core header alone|src||#include <QWidget>\n|1"
  "a container header alone on the script layer|src/containers||#include \"script/commandtables.h\"\n|1"
  "core on a form|src|#include \"forms/titleforms.h\"\n||1"
  "string table on the vocabulary|src/strings|#include \"script/commandtables.h\"\n||1"
  "string table on a form|src/strings|#include \"strings/stringtable.h\"\n#include \"forms/mainmenu.h\"\n||1"
  "form on its own ids and the string table|src/forms|#include \"forms/formtemplate.h\"\n#include \"forms/part.h\"\n#include \"strings/stringtable.h\"\n|#include <array>\n|0"
  "form on a codec|src/forms|#include \"forms/formtemplate.h\"\n#include \"commands/titlecolor.h\"\n||1"
  "form on the vocabulary in the header beside|src/forms|#include \"part.h\"\n|#include \"script/commandtables.h\"\n|1"
  "form header alone on the build|src/forms||#include <builder/buildrequest.h>\n|1"
  "form on the platform|src/forms|#include \"platform/paths.h\"\n||1"
  "form on the generators|src/forms|#include \"generators/wizardgenerator.h\"\n||1"
  "form on the containers|src/forms|#include \"containers/zpkformat.h\"\n||1"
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
  if(source)
    file(WRITE ${dir}/${folder}/part.cpp "${source}")
  endif()
  if(header)
    file(WRITE ${dir}/${folder}/part.h "${header}")
  endif()
  file(WRITE ${dir}/CMakeLists.txt
    "cmake_minimum_required(VERSION 3.25)\nproject(guardcase NONE)\ninclude(${GUARD_FILE})\n"
    "halden_guarded(core src src/strings src/containers)\nhalden_guard_core(\"\${core}\")\n"
    "halden_guarded(containers src/strings src/containers)\nhalden_guard_containers(\"\${containers}\")\n"
    "halden_guarded(forms src/forms)\nhalden_guard_forms(\"\${forms}\")\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${dir} -B ${dir}/build
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(status EQUAL 0)
    set(got 0)
  elseif(err MATCHES "halden_core must not use|the containers must not use|the forms must not use")
    set(got 1)
  else()
    set(got "configure failed otherwise: ${err}")
  endif()
  if(NOT got STREQUAL refused)
    string(APPEND failures "  ${name}: expected refused=${refused}, got ${got}\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "include guards:\n${failures}")
endif()
message(STATUS "include guards: ${n} cases as expected")
