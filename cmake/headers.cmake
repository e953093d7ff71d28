# Each library shows other targets only its public headers. A target's headers are reached
# through an include folder of its own in the build tree, build/<preset>/include/<target>,
# which holds links to those headers and nothing else. So "runtime/runtime.h" resolves for
# every target that links xlr_runtime, while "host/sdl/sdl_host.h" resolves only for one that
# links the SDL host: the build, not a convention, keeps the layers. The source tree keeps its
# shape (src/runtime, src/kit, src/host/sdl, ...); only the build sees the folders below.
#
# xlr_headers(TARGET PREFIX [PUBLIC header...] [PRIVATE header...])
#   Headers are named relative to the calling CMakeLists.txt and are included as
#   "PREFIX/header". PUBLIC ones are reachable by the target and by whatever links it;
#   PRIVATE ones by the target's own sources only (a folder <target>.private beside).
#   Call it once per target: each call lays out the target's folders afresh, so a header
#   taken off a list is no longer reachable.
function(xlr_headers target prefix)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "PUBLIC;PRIVATE")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "xlr_headers(${target}): say PUBLIC or PRIVATE before ${arg_UNPARSED_ARGUMENTS}")
  endif()
  get_target_property(type ${target} TYPE)
  foreach(scope IN ITEMS PUBLIC PRIVATE)
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    set(usage ${scope})
    if(scope STREQUAL "PRIVATE")
      string(APPEND root ".private")
    elseif(type STREQUAL "INTERFACE_LIBRARY")
      set(usage INTERFACE)
    endif()
    file(REMOVE_RECURSE ${root})
    if(NOT arg_${scope})
      continue()
    endif()
    foreach(header IN LISTS arg_${scope})
      set(source ${CMAKE_CURRENT_SOURCE_DIR}/${header})
      if(NOT EXISTS ${source})
        message(FATAL_ERROR "xlr_headers(${target}): there is no ${source}")
      endif()
      set(link ${root}/${prefix}/${header})
      get_filename_component(folder ${link} DIRECTORY)
      file(MAKE_DIRECTORY ${folder})
      file(CREATE_LINK ${source} ${link} SYMBOLIC)
    endforeach()
    target_include_directories(${target} ${usage} ${root})
  endforeach()
endfunction()
