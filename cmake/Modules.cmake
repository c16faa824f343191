# Builds the modules for one host. `host` is a target that supplies mex.h and what to link.
function(add_modules host directory suffix)
    add_module(${host} ${directory} ${suffix} fetch FetchCube readers)
    add_module(${host} ${directory} ${suffix} store StoreCube writers)
endfunction()

function(add_module host directory suffix folder name library)
    set(module ${name}_${host})
    add_library(${module} MODULE ${PROJECT_SOURCE_DIR}/${folder}/${name}.cpp)
    target_link_libraries(${module} PRIVATE ${library} ${host})
    # The empty generator expression keeps multi-config generators from adding a subdirectory.
    set_target_properties(${module} PROPERTIES OUTPUT_NAME ${name} PREFIX "" SUFFIX ${suffix}
                                               LIBRARY_OUTPUT_DIRECTORY ${directory}$<0:>)
    configure_file(${PROJECT_SOURCE_DIR}/${folder}/${name}.m ${directory}/${name}.m COPYONLY)

    # Export mexFunction alone, so that our GDCM and one in the host never mix.
    if(WIN32)
        target_sources(${module} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/exports.def)
    else()
        target_link_options(${module} PRIVATE
                            LINKER:--version-script=${PROJECT_SOURCE_DIR}/cmake/exports.map)
    endif()
endfunction()
