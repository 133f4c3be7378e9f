# Fails when a source file includes a header of a layer it may not use: one
# that lies above it, or beside it (one sport's console in another's), and
# when a source folder is neither a layer nor one of the free folders.
#   cmake -DROOT=<source tree> -P tools/check_layers.cmake
# Each layer may include its own folder, the folders listed for it and those
# within them. Quoted
# and angle-bracket includes are both read: the repository root is an include
# folder of every layer, so <tallovar/...> reaches as far as "tallovar/...".

cmake_minimum_required(VERSION 3.25)

if(NOT ROOT)
  message(FATAL_ERROR "Give the source tree: -DROOT=<folder>")
endif()
get_filename_component(ROOT ${ROOT} ABSOLUTE)

# Every folder under tallovar/consoles/ but core is a sport's console, so a new
# sport is checked without a word added here; the statistics editors may use
# every sport's console.
file(GLOB consoles LIST_DIRECTORIES true RELATIVE ${ROOT} ${ROOT}/tallovar/consoles/*)
set(sports "")
foreach(console ${consoles})
  if(IS_DIRECTORY ${ROOT}/${console} AND NOT console STREQUAL "tallovar/consoles/core")
    list(APPEND sports ${console})
  endif()
endforeach()

set(below_base common platform framework)
set(below_onair tallovar/base ${below_base})
set(below_core tallovar/onair ${below_onair})
set(below_sport tallovar/consoles/core ${below_core})
set(below_editors ${sports} ${below_sport})
set(below_shell tallovar/stats_editors ${sports} ${below_sport})

# framework/ is one library in folders by concern, some of which lie below others: the
# database knows no window, and what is drawn no control. controls, windows and app
# reach each other (a control knows its window, a window its application).
set(framework_rooms base database drawing input controls windows app)
set(layer_framework/base "")
set(layer_framework/database framework/base)
set(layer_framework/drawing framework/base)
set(layer_framework/input framework/base)
set(layer_framework/controls framework/base framework/drawing framework/input framework/windows)
set(layer_framework/windows framework/base framework/drawing framework/input framework/controls framework/app)
set(layer_framework/app framework/base framework/database framework/drawing framework/input framework/controls
    framework/windows)
list(TRANSFORM framework_rooms PREPEND framework/ OUTPUT_VARIABLE framework_layers)

set(layers ${framework_layers} platform common resources database tallovar/base tallovar/onair
    tallovar/consoles/core ${sports} tallovar/stats_editors tallovar/shell companion
    apps/tallovar apps/rostavel)
set(layer_platform framework)
set(layer_common framework)
set(layer_resources framework)
set(layer_database "")
set(layer_tallovar/base ${below_base})
set(layer_tallovar/onair ${below_onair})
set(layer_tallovar/consoles/core ${below_core})
foreach(sport ${sports})
  set(layer_${sport} ${below_sport})
endforeach()
set(layer_tallovar/stats_editors ${below_editors})
set(layer_tallovar/shell ${below_shell})
set(layer_companion common framework)
set(layer_apps/tallovar tallovar/shell ${below_shell})
set(layer_apps/rostavel companion common framework)

# Folders whose files may include anything: tests, benchmarks, tools.
set(free tests bench tools)
# An include whose first folder is one of these is the project's own.
set(own tallovar apps ${free})
foreach(layer ${layers})
  string(REGEX REPLACE "/.*$" "" top ${layer})
  list(APPEND own ${top})
endforeach()
list(REMOVE_DUPLICATES own)

# A folder holding CMakeCache.txt is a build tree, not source.
file(GLOB_RECURSE caches RELATIVE ${ROOT} ${ROOT}/CMakeCache.txt)
set(builds "")
foreach(cache ${caches})
  get_filename_component(build ${cache} DIRECTORY)
  list(APPEND builds ${build})
endforeach()

function(under folder tops result)
  set(${result} FALSE PARENT_SCOPE)
  foreach(top ${${tops}})
    if(folder STREQUAL top OR folder MATCHES "^${top}/")
      set(${result} TRUE PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/*.h ${ROOT}/*.cpp)
set(wrong "")
set(unnamed "")
foreach(source ${sources})
  get_filename_component(folder ${source} DIRECTORY)
  under("${folder}" builds in_build)
  under("${folder}" free is_free)
  if(in_build OR is_free)
    continue()
  endif()
  if(NOT folder IN_LIST layers)
    list(APPEND unnamed ${folder})
    continue()
  endif()
  file(STRINGS ${ROOT}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(line ${includes})
    string(REGEX REPLACE "^[^\"<]*[\"<]([^\">]*)[\">].*$" "\\1" header "${line}")
    # The header the compiler reads: a quoted one beside the including file where it
    # is there, else from the repository root; "." and ".." collapsed, so a path that
    # climbs out of a folder the layer may use is checked where it lands.
    set(path ${header})
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"" AND EXISTS ${ROOT}/${folder}/${header})
      set(path ${folder}/${header})
    endif()
    cmake_path(NORMAL_PATH path)
    set(named ${path})
    if(NOT path STREQUAL header)
      string(APPEND named " (written ${header})")
    endif()
    get_filename_component(target ${path} DIRECTORY)
    string(REGEX REPLACE "/.*$" "" top "${target}")
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*<" AND NOT top IN_LIST own)
      continue()  # a system or library header
    endif()
    if(target STREQUAL "" OR target STREQUAL folder)
      continue()
    endif()
    under("${target}" layer_${folder} allowed)
    if(NOT allowed)
      string(APPEND wrong "  ${source} includes ${named}\n")
    endif()
  endforeach()
endforeach()

set(failure "")
if(wrong)
  string(APPEND failure "Includes that reach up or sideways across the layers:\n${wrong}")
endif()
if(unnamed)
  list(REMOVE_DUPLICATES unnamed)
  list(JOIN unnamed "\n  " unnamed)
  string(APPEND failure "Source folders that are no layer (name them in tools/check_layers.cmake):\n  ${unnamed}\n")
endif()
if(failure)
  message(FATAL_ERROR "${failure}")
endif()
message(STATUS "Every include keeps to its layer.")
