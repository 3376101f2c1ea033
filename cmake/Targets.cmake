# Sets `variable` to the C++ sources below the given folders.
function(vosket_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Makes the shared library `target` export nothing outside `namespace`, and leave no symbol for its host to define.
function(vosket_limit_exports target namespace)
    string(LENGTH ${namespace} length)
    set(mangled ${length}${namespace})
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}.map)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/Exports.map.in ${script} @ONLY)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${script})
    target_link_options(${target} PRIVATE LINKER:--version-script=${script})
    # A sanitizer's runtime may be part of the program.
    if(NOT VOSKET_SANITIZERS)
        target_link_options(${target} PRIVATE LINKER:-z,defs)
    endif()
endfunction()

# Keeps a copy of the folder `source` in the folder `destination`, and makes `target` depend on it.
function(vosket_copy_bundle target source destination)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${source} ${source}/*)
    list(FILTER files EXCLUDE REGEX "\\.in$")
    set(copies)
    foreach(file IN LISTS files)
        add_custom_command(OUTPUT ${destination}/${file}
            COMMAND ${CMAKE_COMMAND} -E copy ${source}/${file} ${destination}/${file}
            DEPENDS ${source}/${file}
            COMMENT "Copying ${file}")
        list(APPEND copies ${destination}/${file})
    endforeach()
    add_custom_target(${target}Bundle DEPENDS ${copies})
    add_dependencies(${target} ${target}Bundle)
endfunction()
