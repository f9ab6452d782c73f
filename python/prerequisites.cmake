# What the Python package needs: an interpreter with its headers, numpy importable in it, and
# pybind11.  Sets VELTRAQ_PYTHON_FOUND, the default of the option VELTRAQ_PYTHON.
#
# The interpreter is the system's (/usr/bin/python3, the one Debian's python3-numpy and
# python3-matplotlib serve) unless Python3_EXECUTABLE names another.
if(NOT Python3_EXECUTABLE AND EXISTS /usr/bin/python3)
  set(Python3_EXECUTABLE /usr/bin/python3 CACHE FILEPATH "Interpreter of the Python package")
endif()
set(VELTRAQ_PYTHON_FOUND OFF)
find_package(Python3 QUIET COMPONENTS Interpreter Development.Module)
if(Python3_Interpreter_FOUND AND Python3_Development.Module_FOUND)
  execute_process(COMMAND ${Python3_EXECUTABLE} -c "import numpy" RESULT_VARIABLE numpy_missing
                  OUTPUT_QUIET ERROR_QUIET)
  find_package(pybind11 CONFIG QUIET)
  if(pybind11_FOUND AND NOT numpy_missing)
    set(VELTRAQ_PYTHON_FOUND ON)
  endif()
endif()
