cmake_minimum_required(VERSION 3.25)
# The include check on a small tree of the program's folders, each file
# clean but the one a case writes: each bad include must fail the check and
# be named, each good one must pass.
#
#   cmake -DCHECK=<check_logic_includes.cmake> -DQT_INCLUDE_ROOT=<dir> -DWORK=<dir> -P <this>

set(tree "${WORK}/tree")

# The logic sources and headers, the window sources, and the window headers
# with their targets; what a file holds when no case writes it.
set(logic_files scores/rules.cpp scores/rules.h scores/shown.h course/course_rules.h
                handicap/handicap_rules.cpp handicap/handicap_rules.h stats/stats_text.h)
set(window_files handicap/handicap_window.cpp course/new_course_window.cpp)
set(window_headers course/window.h platform/dialogs.h ui/controls.h app/main_window.h)
set(window_targets course platform ui app)
set(stray_files scores/stray.h)  # in no target

set(clean_scores/rules.cpp [=[
#include "rules.h"
#include "scores/shown.h"
#include "course/course_rules.h"
#include <QString>
#include <QtCore/QDate>
#  include <QtCore>
#include <vector>
#include <cmath>
// #include <QWidget> stays a comment
]=])
set(clean_handicap/handicap_rules.cpp "#include \"handicap_rules.h\"\n#include \"scores/rules.h\"\n")
set(clean_course/new_course_window.cpp "#include \"window.h\"\n#include <QWidget>\n")

# Each case: the file, its include, then a word its refusal must show.
set(cases
  "scores/rules.cpp|#include <QtGui/QColor>|QtGui/QColor"
  "scores/rules.cpp|#include <QColor>|QColor"
  "scores/rules.cpp|#include <QtGui>|QtGui"
  "scores/rules.cpp|#include \"QWidget\"|QWidget"
  "scores/rules.cpp|#include <QtWidgets/QMessageBox>|QtWidgets/QMessageBox"
  "scores/rules.cpp|#include <qwidget.h>|qwidget.h"
  "scores/rules.cpp|#  include <qtwidgets/qwidget.h>|qtwidgets/qwidget.h"
  "scores/rules.cpp|#include<QPrinter>|QPrinter"
  "scores/rules.cpp|#include <QtPrintSupport/qprinter.h>|qtprintsupport"
  "scores/rules.cpp|#include <QChartView>|QChartView"
  "scores/rules.cpp|#include <QMediaPlayer>|QMediaPlayer"
  "scores/rules.cpp|#include \"platform/dialogs.h\"|window target 'platform'"
  "scores/rules.cpp|#include <platform/dialogs.h>|window target 'platform'"
  "scores/rules.cpp|#include \"../course/window.h\"|window target 'course'"
  "scores/rules.cpp|#include \"stray.h\"|no logic target holds"
  "scores/rules.cpp|#include QT_HEADER|cannot read"
  # A sibling, from a logic source; a folder above, from a window source.
  "handicap/handicap_rules.cpp|#include \"stats/stats_text.h\"|stats/, which is not below handicap/"
  "course/new_course_window.cpp|#include \"app/main_window.h\"|app/, which is not below course/"
  "course/new_course_window.cpp|#include \"../stray.h\"|outside the program's folders"
)

# Writes the tree clean, then `text` into `file`, and runs the check.
function(run_check file text expect_pass expect_word)
  file(REMOVE_RECURSE "${WORK}")
  foreach(name IN LISTS logic_files window_files window_headers stray_files)
    if(DEFINED clean_${name})
      file(WRITE "${tree}/${name}" "${clean_${name}}")
    else()
      file(WRITE "${tree}/${name}" "#pragma once\n")
    endif()
  endforeach()
  file(WRITE "${tree}/stray.h" "#pragma once\n")
  file(WRITE "${tree}/${file}" "${text}")
  list(TRANSFORM logic_files PREPEND "${tree}/" OUTPUT_VARIABLE logic_paths)
  list(TRANSFORM window_files PREPEND "${tree}/" OUTPUT_VARIABLE window_paths)
  list(TRANSFORM window_headers PREPEND "${tree}/" OUTPUT_VARIABLE header_paths)
  file(WRITE "${WORK}/manifest.cmake"
    "set(SOURCE_ROOT \"${tree}\")\n"
    "set(QT_INCLUDE_ROOT \"${QT_INCLUDE_ROOT}\")\n"
    "set(LOGIC_SOURCES \"${logic_paths}\")\n"
    "set(WINDOW_SOURCES \"${window_paths};${header_paths}\")\n"
    "set(WINDOW_HEADERS \"${header_paths}\")\n"
    "set(WINDOW_TARGETS \"${window_targets}\")\n")
  execute_process(COMMAND "${CMAKE_COMMAND}" -DMANIFEST=${WORK}/manifest.cmake -P "${CHECK}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(expect_pass AND NOT result EQUAL 0)
    message(SEND_ERROR "${file} was refused:\n${text}\n${out}")
  elseif(NOT expect_pass)
    string(TOLOWER "${out}" lower_out)
    string(TOLOWER "${expect_word}" lower_word)
    string(FIND "${lower_out}" "${lower_word}" at)
    if(result EQUAL 0)
      message(SEND_ERROR "not refused in ${file}: ${text}")
    elseif(at LESS 0)
      message(SEND_ERROR "refused without naming '${expect_word}':\n${out}")
    endif()
  endif()
endfunction()

run_check(scores/rules.cpp "${clean_scores/rules.cpp}" TRUE "")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 file)
  list(GET parts 1 include)
  list(GET parts 2 word)
  run_check(${file} "${clean_${file}}${include}\n" FALSE "${word}")
endforeach()
# A window source may include the toolkit and every folder below its own,
# however the path is spelt.
run_check(handicap/handicap_window.cpp [=[
#include "handicap_rules.h"
#include "scores/rules.h"
#include "../course/window.h"
#include <ui/controls.h>
#include "platform/dialogs.h"
#include <QWidget>
]=] TRUE "")
# A bad include in a logic header is refused as in a source.
run_check(scores/shown.h "#pragma once\n#include <QColor>\n" FALSE "scores/shown.h: #include <QColor>")
