# cmake -DCLANG_TIDY=... -DBUILD_DIR=... -DSOURCE_DIR=... -DSHARE=I -DSHARES=N -P clang_tidy.cmake
# clang-tidy, with the checks of .clang-tidy, over one share of the
# project's C++ sources: those that the compile database of BUILD_DIR holds
# (whatever folder they are in) but the tests, the I-th of every N in their
# sorted list, so that CTest runs the shares side by side. A finding fails
# the share. The tests are left out: their tables of cases cost clang's
# analyzer two thirds of the lint's time, on every machine, for code that
# the suite runs anyway.
file(READ "${BUILD_DIR}/compile_commands.json" database)
string(JSON entries LENGTH "${database}")
set(sources)
if(entries GREATER 0)
    math(EXPR last "${entries} - 1")
    foreach(entry RANGE ${last})
        string(JSON source GET "${database}" ${entry} file)
        cmake_path(IS_PREFIX SOURCE_DIR "${source}" NORMALIZE in_project)
        cmake_path(IS_PREFIX BUILD_DIR "${source}" NORMALIZE generated)
        set(tests "${SOURCE_DIR}/tests")
        cmake_path(IS_PREFIX tests "${source}" NORMALIZE test)
        if(in_project AND NOT generated AND NOT test)
            list(APPEND sources "${source}")
        endif()
    endforeach()
endif()
list(REMOVE_DUPLICATES sources)
list(SORT sources)
list(LENGTH sources count)
if(count EQUAL 0)
    message(FATAL_ERROR "the compile database ${BUILD_DIR}/compile_commands.json holds no source of ${SOURCE_DIR}")
endif()
set(share)
foreach(index RANGE ${SHARE} ${count} ${SHARES})
    if(index LESS count)
        list(GET sources ${index} source)
        list(APPEND share "${source}")
    endif()
endforeach()
if(NOT share)
    return()
endif()
# g++ compiles as gnu++17 without being told (CMake then adds no -std), and
# clang-tidy would read the sources as its own default, C++14; a -std in
# the database comes later and wins. One run a source: in one run of many,
# clang's analyzer has taken a va_list for uninitialised that is not.
set(failed)
foreach(source IN LISTS share)
    execute_process(COMMAND "${CLANG_TIDY}" -p "${BUILD_DIR}" --quiet --extra-arg-before=-std=gnu++17 "${source}"
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        list(APPEND failed "${source}")
    endif()
endforeach()
if(failed)
    list(JOIN failed "\n  " listed)
    message(FATAL_ERROR "clang-tidy found what .clang-tidy forbids (above) in:\n  ${listed}")
endif()
