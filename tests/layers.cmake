# Fails when a source file includes from a layer above its own. The layers,
# bottom up: cards, state, engine, ai; ui and sim on top, apart from each
# other. A lower layer reaches a higher one only through an interface it
# declares itself (the board, the computer player). The platform folder (the
# system's services) serves the programs on top; the engine's layers, which
# use the standard library only, may not include it.
#   cmake -DSOURCE_DIR=<repository>/src -P layers.cmake
set(rank_cards 0)
set(rank_state 1)
set(rank_engine 2)
set(rank_ai 3)
set(rank_platform 4)
set(rank_sim 5)
set(rank_ui 5)

set(broken "")
file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
foreach(file ${files})
  string(REGEX MATCH "^[a-z_]+" layer ${file})
  if(NOT DEFINED rank_${layer})
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^#include \"[a-z_]+/")
  foreach(line ${includes})
    string(REGEX REPLACE "^#include \"([a-z_]+)/.*" "\\1" used ${line})
    if(NOT DEFINED rank_${used} OR used STREQUAL layer)
      continue()
    endif()
    if(rank_${used} GREATER_EQUAL rank_${layer})
      string(APPEND broken "  ${file}: ${line}\n")
    endif()
  endforeach()
endforeach()

if(broken)
  message(FATAL_ERROR "Files that include from a layer above their own:\n${broken}")
endif()
message(STATUS "Every include points down the layers.")
