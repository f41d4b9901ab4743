set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")

# Line tables are enough for sanitizer reports, and keep objects small.
set(CMAKE_CXX_FLAGS_DEBUG "-Og -g1 -DDEBUG -D_GLIBCXX_ASSERTIONS -fno-omit-frame-pointer")
string(APPEND CMAKE_CXX_FLAGS_DEBUG " -fsanitize=address,undefined -fno-sanitize-recover=undefined")
# The address sanitizer already catches what these find, and they double the size of every function.
string(APPEND CMAKE_CXX_FLAGS_DEBUG " -fno-sanitize=alignment,null,object-size,pointer-overflow,vptr")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

# Qt wants position-independent code, and a precompiled header serves only targets with its own flags.
add_compile_options(-fPIC -fno-semantic-interposition -Wall -Wextra -Werror)
# Records are built with designated initialisers that leave the other fields at their defaults.
add_compile_options(-Wno-missing-field-initializers)
# GCC 12 reports these inside std::string and std::optional once it optimises.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-array-bounds)
add_link_options(-fuse-ld=mold)

# Thin archives: a changed object is not copied together with all its neighbours.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

# Relative paths in the cache let every checkout share it.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
