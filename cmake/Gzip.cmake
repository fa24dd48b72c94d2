# SPDX-License-Identifier: GPL-3.0-or-later
# numerella_gzip(<target> <file>...): a target, built by default, that
# compresses each file (a path in the build folder) into <file>.gz beside it
# as Debian wants its manual pages and changelogs: gzip -9, without the name
# and time stamp, so that the same text always gives the same bytes.
find_program(GZIP_EXECUTABLE gzip REQUIRED)

function(numerella_gzip target)
  set(outputs)
  foreach(file IN LISTS ARGN)
    add_custom_command(
      OUTPUT ${file}.gz
      COMMAND ${GZIP_EXECUTABLE} -9 -n -k -f ${file}
      DEPENDS ${file}
      VERBATIM)
    list(APPEND outputs ${file}.gz)
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()
