# Source lists are gathered by folder, so a new file needs no edit here.

# halden_files(<var> "<globs>" <folder>...): the files directly in each folder that match one of
# the globs.
function(halden_files var globs)
  set(out "")
  foreach(dir ${ARGN})
    foreach(glob ${globs})
      file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/${glob})
      list(APPEND out ${found})
    endforeach()
  endforeach()
  set(${var} ${out} PARENT_SCOPE)
endfunction()

# halden_sources(<var> <folder>...): the .cpp files directly in each folder.
function(halden_sources var)
  halden_files(out "*.cpp" ${ARGN})
  set(${var} ${out} PARENT_SCOPE)
endfunction()

# halden_guarded(<var> <folder>...): every file of the folders that a guard reads: the sources,
# the headers (also those without a source) and the included lists.
function(halden_guarded var)
  halden_files(out "*.cpp;*.h;*.inc" ${ARGN})
  set(${var} ${out} PARENT_SCOPE)
endfunction()

# halden_refuse_includes(<files> <pattern> <why>): refuses to configure when one of the files
# includes a header whose name starts with <pattern>.
function(halden_refuse_includes files pattern why)
  foreach(f ${files})
    file(STRINGS ${f} hits REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]${pattern}")
    if(hits)
      message(FATAL_ERROR "${why}: ${f} includes ${hits}")
    endif()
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

# The forms are data the program lays out: each declares its control ids itself, so none takes
# them from the core (the platform, the containers, the script layer, the build, the commands,
# the generators). The string table is data beside them and may be read.
function(halden_guard_forms files)
  halden_refuse_includes("${files}" "(platform|containers|script|builder|commands|generators)/"
                         "the forms must not use the core")
endfunction()
