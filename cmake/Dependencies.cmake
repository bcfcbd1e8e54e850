# The system libraries, all of which scripts/setup installs.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(ENGINE_LIBRARIES REQUIRED IMPORTED_TARGET
    sdl2 glesv2 egl freetype2 harfbuzz icu-uc icu-i18n openal sndfile
    libcrypto zlib libzip libcurl libwebp libpng fmt spdlog)
pkg_check_modules(PLATFORM_LIBRARIES REQUIRED IMPORTED_TARGET cpp-httplib libnotify openssl)
pkg_check_modules(VECTOR_LIBRARIES REQUIRED IMPORTED_TARGET librsvg-2.0 cairo)

# Every target is compiled with the same flags, so that one precompiled header serves them all.
include_directories(SYSTEM
    ${ENGINE_LIBRARIES_INCLUDE_DIRS} ${PLATFORM_LIBRARIES_INCLUDE_DIRS} ${VECTOR_LIBRARIES_INCLUDE_DIRS})
add_compile_options(
    ${ENGINE_LIBRARIES_CFLAGS_OTHER} ${PLATFORM_LIBRARIES_CFLAGS_OTHER} ${VECTOR_LIBRARIES_CFLAGS_OTHER})
add_compile_definitions(GLM_FORCE_CTOR_INIT)
