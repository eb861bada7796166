# Source lists are gathered by folder, so a new file needs no edit here.

# Core files that live beside Qt ones (the command-line parser sits in app/ but is core).
set(HALDEN_CORE_EXTRA_SOURCES "")
foreach(f src/app/commandlineoptions.cpp)
  if(EXISTS ${CMAKE_SOURCE_DIR}/${f})
    list(APPEND HALDEN_CORE_EXTRA_SOURCES ${CMAKE_SOURCE_DIR}/${f})
  endif()
endforeach()

# halden_sources(<var> <folder>...): the .cpp files directly in each folder.
function(halden_sources var)
  set(out "")
  foreach(dir ${ARGN})
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND out ${found})
  endforeach()
  set(${var} ${out} PARENT_SCOPE)
endfunction()

# The core must build without Qt: refuse to configure when a core file (or the header beside
# it) includes a Qt header.
function(halden_forbid_qt files)
  foreach(f ${files})
    get_filename_component(dir ${f} DIRECTORY)
    get_filename_component(stem ${f} NAME_WE)
    foreach(g ${f} ${dir}/${stem}.h)
      if(EXISTS ${g})
        file(STRINGS ${g} hits REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z]+|Qt[A-Za-z]*/)")
        if(hits)
          message(FATAL_ERROR "halden_core must not use Qt: ${g} includes ${hits}")
        endif()
      endif()
    endforeach()
  endforeach()
endfunction()
