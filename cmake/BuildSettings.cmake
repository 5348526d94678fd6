set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

option(YESTERPRESS_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

# Designated initialisers leave members at their defaults on purpose, hence the one exception.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror
                    -Wno-missing-field-initializers)
add_compile_definitions(QT_NO_KEYWORDS QT_DISABLE_DEPRECATED_BEFORE=0x060400)

if(YESTERPRESS_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()

# The C++ files of a folder and its subfolders.
function(sources_under folder result)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS "${folder}/*.cpp" "${folder}/*.h")
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# Parsing Qt's headers is most of the cost of compiling a file, and a precompiled header of them takes some
# 300 MB. So targets share a few: `precompile_qt(target qtcore)` reuses `precompiled_qtcore`.
function(precompile_qt target shared)
    target_precompile_headers(${target} REUSE_FROM precompiled_${shared})
endfunction()

# A target that only makes a precompiled header for others to reuse. Its users must be compiled as it is: as a
# library or as a program, and with the same definitions of the macros that the headers test, which come with the
# Qt modules linked.
function(shared_precompiled_headers name)
    cmake_parse_arguments(SHARED "FOR_PROGRAMS" "" "LINK;HEADERS" ${ARGN})
    add_library(precompiled_${name} OBJECT "${PROJECT_SOURCE_DIR}/cmake/precompiled.cpp")
    target_link_libraries(precompiled_${name} PRIVATE ${SHARED_LINK})
    target_precompile_headers(precompiled_${name} PRIVATE <algorithm> <functional> <memory> <optional> <vector>
                              ${SHARED_HEADERS})
    if(SHARED_FOR_PROGRAMS)
        set_target_properties(precompiled_${name} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
        target_compile_options(precompiled_${name} PRIVATE "${CMAKE_CXX_COMPILE_OPTIONS_PIE}")
    endif()
endfunction()
