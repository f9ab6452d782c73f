# Lists the symbols a library defines outside the namespace veltraq (and the standard library's
# own), and fails when there is any.  Run as
#   cmake -DNM=<nm> -DLIBRARY=<file> -P global_symbols.cmake
# Symbols are read mangled, so that a template's return type is never taken for its scope.
if(NOT NM OR NOT LIBRARY)
  message(FATAL_ERROR "give -DNM=<nm> -DLIBRARY=<library>")
endif()
execute_process(COMMAND ${NM} --defined-only ${LIBRARY} OUTPUT_VARIABLE listing RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${LIBRARY}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(outside)
set(count 0)
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^[0-9a-fA-F]* *[A-Za-z] ([^ ]+)$")
    continue()
  endif()
  set(sym "${CMAKE_MATCH_1}")
  math(EXPR count "${count} + 1")
  if(NOT sym MATCHES "^_Z(.*)$")
    # C names: those of the compiler and its runtime begin with an underscore, carry a dot or
    # are the start files' own.
    if(NOT sym MATCHES "^_" AND NOT sym MATCHES "\\." AND
       NOT sym MATCHES "^(deregister_tm_clones|register_tm_clones|frame_dummy)$")
      list(APPEND outside "${sym}")
    endif()
    continue()
  endif()
  set(enc "${CMAKE_MATCH_1}")
  # Guard variables, vtables, type information, thread-local wrappers, reference temporaries,
  # entities local to a function and internal linkage all name an entity after a prefix.
  while(enc MATCHES "^(GV|TV|TI|TS|TT|TH|TW|GR|Z|L)(.*)$" OR enc MATCHES "^T[hv][^_]*_(.*)$")
    if(enc MATCHES "^(GV|TV|TI|TS|TT|TH|TW|GR|Z|L)(.*)$")
      set(enc "${CMAKE_MATCH_2}")
    elseif(enc MATCHES "^T[hv][^_]*_(.*)$")
      set(enc "${CMAKE_MATCH_1}")
    endif()
  endwhile()
  if(enc MATCHES "^N[rVKRO]*(.*)$")
    set(enc "${CMAKE_MATCH_1}")
  endif()
  # The standard library's own: std, its extensions and parallel policies, the placement
  # forms of operator new and delete, and the compiler's static initialisation routine.
  if(NOT enc MATCHES "^(St|Sa|Sb|Ss|Si|So|Sd|7veltraq|9__gnu_cxx|10__cxxabiv1|6__pstl|nw|na|dl|da)" AND
     NOT enc MATCHES "^41__static_initialization_and_destruction_0")
    list(APPEND outside "${sym}")
  endif()
endforeach()
if(count EQUAL 0)
  message(FATAL_ERROR "${LIBRARY} defines no symbols: nothing was checked")
endif()
if(outside)
  list(REMOVE_DUPLICATES outside)
  list(LENGTH outside n)
  list(JOIN outside "\n  " shown)
  message(FATAL_ERROR "${LIBRARY} defines ${n} symbols outside the namespace veltraq:\n  ${shown}")
endif()
message(STATUS "${LIBRARY}: ${count} symbols, all in the namespace veltraq or the standard library")
