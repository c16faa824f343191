# Builds the modules for each real host that this machine has.

find_program(OCTAVE_CONFIG octave-config)
if(OCTAVE_CONFIG)
    execute_process(COMMAND ${OCTAVE_CONFIG} --print OCTINCLUDEDIR OUTPUT_VARIABLE octave_headers
                    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    # Nothing to link: the running Octave supplies the functions.
    add_library(octave INTERFACE)
    target_include_directories(octave SYSTEM INTERFACE ${octave_headers})
    add_modules(octave ${PROJECT_BINARY_DIR}/octave .mex)
    add_subdirectory(tests/octave)
endif()

find_package(Matlab QUIET)
if(Matlab_FOUND)
    add_library(matlab INTERFACE)
    target_include_directories(matlab SYSTEM INTERFACE ${Matlab_INCLUDE_DIRS})
    target_link_libraries(matlab INTERFACE ${Matlab_MEX_LIBRARY} ${Matlab_MX_LIBRARY})
    add_modules(matlab ${PROJECT_BINARY_DIR}/matlab .${Matlab_MEX_EXTENSION})
endif()

if(NOT OCTAVE_CONFIG AND NOT Matlab_FOUND)
    message(FATAL_ERROR "Found neither Octave nor MATLAB. For MATLAB, set Matlab_ROOT_DIR.")
endif()
