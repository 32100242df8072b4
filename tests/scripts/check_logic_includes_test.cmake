cmake_minimum_required(VERSION 3.25)
# The logic include check on a small tree: a logic target (lib/) beside a
# window target (win/, platform/). Each bad include, alone in an otherwise
# clean logic source, must fail the check and be named; the clean source
# must pass.
#
#   cmake -DCHECK=<check_logic_includes.cmake> -DQT_INCLUDE_ROOT=<dir> -DWORK=<dir> -P <this>

file(REMOVE_RECURSE "${WORK}")
set(tree "${WORK}/tree")
file(WRITE "${tree}/lib/rules.h" "#pragma once\n")
file(WRITE "${tree}/lib/shown.h" "#pragma once\n")
file(WRITE "${tree}/win/window.h" "#pragma once\n")
file(WRITE "${tree}/platform/dialogs.h" "#pragma once\n")
file(WRITE "${tree}/lib/stray.h" "#pragma once\n")  # in no target

set(clean [=[
#include "rules.h"
#include "lib/shown.h"
#include <QString>
#include <QtCore/QDate>
#  include <QtCore>
#include <vector>
#include <cmath>
// #include <QWidget> stays a comment
]=])

# Each case: the include, then a word its refusal must show.
set(cases
  "#include <QtGui/QColor>|QtGui/QColor"
  "#include <QColor>|QColor"
  "#include <QtGui>|QtGui"
  "#include \"QWidget\"|QWidget"
  "#include <QtWidgets/QMessageBox>|QtWidgets/QMessageBox"
  "#include <qwidget.h>|qwidget.h"
  "#  include <qtwidgets/qwidget.h>|qtwidgets/qwidget.h"
  "#include<QPrinter>|QPrinter"
  "#include <QtPrintSupport/qprinter.h>|qtprintsupport"
  "#include <QChartView>|QChartView"
  "#include <QMediaPlayer>|QMediaPlayer"
  "#include \"platform/dialogs.h\"|window target 'platform'"
  "#include <platform/dialogs.h>|window target 'platform'"
  "#include \"../win/window.h\"|window target 'win'"
  "#include \"stray.h\"|no logic target holds"
  "#include QT_HEADER|cannot read"
)

function(run_check source_text expect_pass expect_word)
  file(WRITE "${tree}/lib/rules.cpp" "${source_text}")
  file(WRITE "${WORK}/manifest.cmake"
    "set(SOURCE_ROOT \"${tree}\")\n"
    "set(QT_INCLUDE_ROOT \"${QT_INCLUDE_ROOT}\")\n"
    "set(LOGIC_SOURCES \"${tree}/lib/rules.cpp;${tree}/lib/rules.h;${tree}/lib/shown.h\")\n"
    "set(WINDOW_HEADERS \"${tree}/win/window.h;${tree}/platform/dialogs.h\")\n"
    "set(WINDOW_TARGETS \"win;platform\")\n")
  execute_process(COMMAND "${CMAKE_COMMAND}" -DMANIFEST=${WORK}/manifest.cmake -P "${CHECK}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(expect_pass AND NOT result EQUAL 0)
    message(SEND_ERROR "the clean source was refused:\n${out}")
  elseif(NOT expect_pass)
    string(TOLOWER "${out}" lower_out)
    string(TOLOWER "${expect_word}" lower_word)
    string(FIND "${lower_out}" "${lower_word}" at)
    if(result EQUAL 0)
      message(SEND_ERROR "not refused: ${source_text}")
    elseif(at LESS 0)
      message(SEND_ERROR "refused without naming '${expect_word}':\n${out}")
    endif()
  endif()
endfunction()

run_check("${clean}" TRUE "")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 include)
  list(GET parts 1 word)
  run_check("${clean}${include}\n" FALSE "${word}")
endforeach()
# A bad include in a logic header is refused as in a source.
file(WRITE "${tree}/lib/shown.h" "#pragma once\n#include <QColor>\n")
run_check("${clean}" FALSE "lib/shown.h: #include <QColor>")
