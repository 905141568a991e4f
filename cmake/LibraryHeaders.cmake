# A library shows its own headers to the targets that link it, and nothing
# else: a file can include only what its target links, so the README's layer
# table is kept by the compiler as well as by the Layers test.
#
# Includes are written from the root of the source ("store/Sqlite.h"), and
# the root itself would show every folder. So each target gets an include
# root of its own in the build tree, holding links to just its headers under
# the same paths: ${CMAKE_BINARY_DIR}/include/corvantis_store/store/Sqlite.h.
# Links rather than copies, so that an edited header is seen at once and an
# error in it opens the real file.

# corvantis_headers(<target> <folder> [LISTED] [EXCLUDE <subfolder>...])
#
# Gives <target> the headers of <folder>, a path from the source root. A
# library's root is PUBLIC, for itself and the targets that link it; an
# executable's is PRIVATE. The headers are every .h under <folder>, looked
# for again whenever the build starts, so a new header needs no list; the
# EXCLUDE subfolders are left out, as they hold libraries of their own. In a
# folder shared by several targets, LISTED gives <target> only the headers of
# <folder> it lists among its sources: call it after the last of them.
function(corvantis_headers target folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "LISTED" "" "EXCLUDE")
  set(source ${CMAKE_SOURCE_DIR}/${folder})
  set(headers)
  if(arg_LISTED)
    get_target_property(sources ${target} SOURCES)
    get_target_property(target_dir ${target} SOURCE_DIR)
    foreach(file IN LISTS sources)
      cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY ${target_dir} NORMALIZE)
      cmake_path(GET file PARENT_PATH file_dir)
      if(file MATCHES "\\.h$" AND file_dir STREQUAL source)
        list(APPEND headers ${file})
      endif()
    endforeach()
  else()
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${source}/*.h)
    foreach(subfolder IN LISTS arg_EXCLUDE)
      set(excluded_dir ${source}/${subfolder})
      foreach(header IN LISTS headers)
        cmake_path(IS_PREFIX excluded_dir ${header} NORMALIZE excluded)
        if(excluded)
          list(REMOVE_ITEM headers ${header})
        endif()
      endforeach()
    endforeach()
  endif()
  if(NOT headers)
    message(FATAL_ERROR "corvantis_headers: ${target} has no headers in ${folder}/")
  endif()

  # Made afresh at each configure, so a header removed from the source
  # leaves no link behind that could still be included.
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  file(REMOVE_RECURSE ${root})
  foreach(header IN LISTS headers)
    cmake_path(RELATIVE_PATH header BASE_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE relative)
    cmake_path(GET relative PARENT_PATH relative_dir)
    file(MAKE_DIRECTORY ${root}/${relative_dir})
    file(CREATE_LINK ${header} ${root}/${relative} SYMBOLIC)
  endforeach()

  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    target_include_directories(${target} PRIVATE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
