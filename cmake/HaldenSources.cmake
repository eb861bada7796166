# Source lists are gathered by folder, so a new file needs no edit here.

# halden_sources(<var> <folder>...): the .cpp files directly in each folder.
function(halden_sources var)
  set(out "")
  foreach(dir ${ARGN})
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND out ${found})
  endforeach()
  set(${var} ${out} PARENT_SCOPE)
endfunction()

# The core must build without Qt and without the program above it: refuse to configure when a
# core file (or the header beside it) includes a Qt header, or a header of the application, the
# editors, the row views, the framework or a dialogs/ folder.
function(halden_guard_core files)
  set(qt "(Q[A-Za-z]+|Qt[A-Za-z]*/)")
  set(above "((app|editors|rowviews|framework)/|([^\">]*/)?dialogs/)")
  foreach(f ${files})
    get_filename_component(dir ${f} DIRECTORY)
    get_filename_component(stem ${f} NAME_WE)
    foreach(g ${f} ${dir}/${stem}.h)
      if(EXISTS ${g})
        file(STRINGS ${g} hits REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]${qt}")
        if(hits)
          message(FATAL_ERROR "halden_core must not use Qt: ${g} includes ${hits}")
        endif()
        file(STRINGS ${g} hits REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]${above}")
        if(hits)
          message(FATAL_ERROR "halden_core must not use the program above it: ${g} includes ${hits}")
        endif()
      endif()
    endforeach()
  endforeach()
endfunction()
