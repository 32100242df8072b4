cmake_minimum_required(VERSION 3.25)

# Fails when a program source includes a header of a folder that it does not
# sit on (a sibling such as stats/ from handicap/, or a folder above its own),
# and when a source of a logic target includes a header of a Qt module other
# than QtCore, however it is spelt (<QColor>, <QtGui/QColor>, <QtGui>,
# "qwidget.h"), or a project header that no logic target holds (a header of
# a window target such as platform/dialogs.h). The compiler lets most of
# these through: the top of the tree is on every target's include path, and
# so is the folder that holds Qt's module folders, so that <QtGui/QColor>
# compiles in a logic target where a bare <QColor> is not found.
#
#   cmake -DMANIFEST=<file> -P check_logic_includes.cmake
#
# The manifest, written by the configure, sets SOURCE_ROOT, QT_INCLUDE_ROOT
# (the folder that holds QtCore/), LOGIC_SOURCES, WINDOW_SOURCES (every
# source of the window targets and the program) and WINDOW_HEADERS (full
# paths), and WINDOW_TARGETS (the target of each window header, in order).

# The folders below each folder: all that its sources may include beside
# their own. stats/ and handicap/ both sit on scores/ and not on each other;
# reference/ and trivia/ need only ui/.
set(below_platform "")
set(below_ui platform)
set(below_course platform ui)
set(below_scores platform ui course)
set(below_stats platform ui course scores)
set(below_handicap platform ui course scores)
set(below_reference platform ui)
set(below_trivia platform ui)
set(below_app platform ui course scores stats handicap reference trivia)
set(folders platform ui course scores stats handicap reference trivia app)

if(NOT MANIFEST OR NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "check_logic_includes: no manifest given (-DMANIFEST=...)")
endif()
include("${MANIFEST}")
if(NOT IS_DIRECTORY "${QT_INCLUDE_ROOT}/QtCore")
  message(FATAL_ERROR "check_logic_includes: no QtCore headers under '${QT_INCLUDE_ROOT}'")
endif()

# Qt's headers by module, in lower case: file systems and spellings differ.
set(core_headers)
set(toolkit_headers)
set(toolkit_modules)
set(toolkit_module_names)  # as Qt spells them
set(toolkit_header_modules)  # the module of each toolkit header
file(GLOB modules LIST_DIRECTORIES true RELATIVE "${QT_INCLUDE_ROOT}" "${QT_INCLUDE_ROOT}/Qt*")
foreach(module IN LISTS modules)
  if(NOT IS_DIRECTORY "${QT_INCLUDE_ROOT}/${module}")
    continue()
  endif()
  file(GLOB names RELATIVE "${QT_INCLUDE_ROOT}/${module}" "${QT_INCLUDE_ROOT}/${module}/*")
  string(TOLOWER "${names}" names)
  string(TOLOWER "${module}" lower)
  if(lower STREQUAL "qtcore")
    list(APPEND core_headers ${names})
  else()
    list(APPEND toolkit_modules ${lower})
    list(APPEND toolkit_module_names ${module})
    list(APPEND toolkit_headers ${names})
    foreach(name IN LISTS names)
      list(APPEND toolkit_header_modules ${module})
    endforeach()
  endif()
endforeach()

set(logic_files)
foreach(source IN LISTS LOGIC_SOURCES)
  get_filename_component(source "${source}" ABSOLUTE)
  list(APPEND logic_files "${source}")
endforeach()
set(window_files)
foreach(header IN LISTS WINDOW_HEADERS)
  get_filename_component(header "${header}" ABSOLUTE)
  list(APPEND window_files "${header}")
endforeach()
set(program_files ${logic_files})
foreach(source IN LISTS WINDOW_SOURCES)
  get_filename_component(source "${source}" ABSOLUTE)
  list(APPEND program_files "${source}")
endforeach()
list(REMOVE_DUPLICATES program_files)

# The folder of the tree that `file` lies in; empty above the tree.
function(folder_of file out)
  file(RELATIVE_PATH inside "${SOURCE_ROOT}" "${file}")
  set(${out} "" PARENT_SCOPE)
  if(NOT inside MATCHES "^\\.\\./" AND inside MATCHES "/")
    string(REGEX MATCH "^[^/]+" folder "${inside}")
    set(${out} "${folder}" PARENT_SCOPE)
  endif()
endfunction()

# The project file that `name`, included from `source` as `form` (< or "),
# stands for: beside the source for the quoted form, then from the top of
# the tree, which is on every target's include path. Empty for a header of
# Qt's or the system's.
function(project_file source form name out)
  set(${out} "" PARENT_SCOPE)
  get_filename_component(here "${source}" DIRECTORY)
  set(places "${SOURCE_ROOT}/${name}")
  if(form STREQUAL "\"")
    list(PREPEND places "${here}/${name}")
  endif()
  foreach(place IN LISTS places)
    get_filename_component(place "${place}" ABSOLUTE)
    if(EXISTS "${place}" AND NOT IS_DIRECTORY "${place}")
      set(${out} "${place}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

# Why a header of Qt's named `name` may not stand in a logic source; empty
# for QtCore's and for a name that is none of Qt's.
function(toolkit_refusal name out)
  set(${out} "" PARENT_SCOPE)
  string(TOLOWER "${name}" lower)
  string(REGEX MATCH "^[^/]+" first "${lower}")
  list(FIND toolkit_modules "${first}" module_at)
  if(module_at GREATER_EQUAL 0)
    list(GET toolkit_module_names ${module_at} module)
    set(${out} "a header of Qt's ${module}, not of QtCore" PARENT_SCOPE)
    return()
  endif()
  if(NOT lower MATCHES "/")
    list(FIND core_headers "${lower}" core_at)
    if(core_at GREATER_EQUAL 0)
      return()
    endif()
    list(FIND toolkit_headers "${lower}" toolkit_at)
    if(toolkit_at GREATER_EQUAL 0)
      list(GET toolkit_header_modules ${toolkit_at} module)
      set(${out} "a header of Qt's ${module}, not of QtCore" PARENT_SCOPE)
    endif()
  endif()
endfunction()

# Why the project file `place` may not be included from a source of
# `folder`; empty when it lies in that folder or one below it.
function(layer_refusal folder place out)
  set(${out} "" PARENT_SCOPE)
  folder_of("${place}" to)
  file(RELATIVE_PATH inside "${SOURCE_ROOT}" "${place}")
  if(inside MATCHES "^\\.\\./" OR to STREQUAL folder OR to IN_LIST below_${folder})
    return()
  endif()
  if(to IN_LIST folders)
    set(${out} "a header of ${to}/, which is not below ${folder}/" PARENT_SCOPE)
  else()
    set(${out} "a file outside the program's folders" PARENT_SCOPE)
  endif()
endfunction()

# Why `name`, included from `source` of `folder` as `form`, is refused;
# empty when it is allowed.
function(refusal source folder form name out)
  set(${out} "" PARENT_SCOPE)
  set(logic FALSE)
  if("${source}" IN_LIST logic_files)
    set(logic TRUE)
    toolkit_refusal("${name}" why)
    if(why)
      set(${out} "${why}" PARENT_SCOPE)
      return()
    endif()
  endif()
  project_file("${source}" "${form}" "${name}" place)
  if(NOT place)
    return()
  endif()
  layer_refusal("${folder}" "${place}" why)
  if(why OR NOT logic)
    set(${out} "${why}" PARENT_SCOPE)
    return()
  endif()
  list(FIND window_files "${place}" window_at)
  if(window_at GREATER_EQUAL 0)
    list(GET WINDOW_TARGETS ${window_at} target)
    set(${out} "a header of the window target '${target}'" PARENT_SCOPE)
  elseif(NOT "${place}" IN_LIST logic_files)
    set(${out} "a project header that no logic target holds" PARENT_SCOPE)
  endif()
endfunction()

set(refused 0)
foreach(source IN LISTS program_files)
  file(RELATIVE_PATH shown "${SOURCE_ROOT}" "${source}")
  if(NOT EXISTS "${source}")
    message(NOTICE "${source}: listed in a target, but missing")
    math(EXPR refused "${refused} + 1")
    continue()
  endif()
  folder_of("${source}" folder)
  if(NOT folder IN_LIST folders)
    message(NOTICE "${shown}: in no folder of the layers")
    math(EXPR refused "${refused} + 1")
    continue()
  endif()
  file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include(_next)?([ \t<\"]|$)")
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*#[ \t]*include(_next)?[ \t]*([<\"])([^>\"]+)[>\"]")
      refusal("${source}" "${folder}" "${CMAKE_MATCH_2}" "${CMAKE_MATCH_3}" why)
    else()
      set(why "an include whose file the check cannot read")
    endif()
    if(why)
      string(STRIP "${line}" line)
      message(NOTICE "${shown}: ${line}: ${why}")
      math(EXPR refused "${refused} + 1")
    endif()
  endforeach()
endforeach()

if(refused GREATER 0)
  message(FATAL_ERROR "${refused} include(s) reach a folder that is not below their own, "
                      "or from a logic source past QtCore or into a window target")
endif()
list(LENGTH program_files count)
message(STATUS "${count} sources include only folders below their own, and logic sources QtCore and logic headers only")
