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

# halden_refuse_includes(<files> <pattern> <why>): refuses to configure when one of the files
# (or the header beside it) includes a header whose name starts with <pattern>.
function(halden_refuse_includes files pattern why)
  foreach(f ${files})
    get_filename_component(dir ${f} DIRECTORY)
    get_filename_component(stem ${f} NAME_WE)
    foreach(g ${f} ${dir}/${stem}.h)
      if(EXISTS ${g})
        file(STRINGS ${g} hits REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]${pattern}")
        if(hits)
          message(FATAL_ERROR "${why}: ${g} includes ${hits}")
        endif()
      endif()
    endforeach()
  endforeach()
endfunction()

# The core must build without Qt and without the program above it: no Qt header, and no header
# of the application, the editors, the row views, the framework, the forms or a dialogs/ folder.
function(halden_guard_core files)
  halden_refuse_includes("${files}" "(Q[A-Za-z]+|Qt[A-Za-z]*/)" "halden_core must not use Qt")
  halden_refuse_includes("${files}" "((app|editors|rowviews|framework|forms)/|([^\">]*/)?dialogs/)"
                         "halden_core must not use the program above it")
endfunction()

# The containers link without the script layer and the build above them.
function(halden_guard_containers files)
  halden_refuse_includes("${files}" "(script|builder|commands|generators)/"
                         "the containers must not use the script layer or the build")
endfunction()
