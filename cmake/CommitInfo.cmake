# Writes the header OUTPUT with the state of the checkout in the working directory. It is touched only when that changes.

cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND git rev-parse --abbrev-ref HEAD OUTPUT_VARIABLE branch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
execute_process(COMMAND git describe --always --dirty=+ --exclude=* OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)

set(info "unknown")
if(NOT commit STREQUAL "")
    string(REGEX REPLACE "[^A-Za-z0-9 ./+_-]" "_" info "${branch} ${commit}")
endif()
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT "#pragma once\n\n#define LUMBRIX_COMMIT_INFO \"@info@\"\n" @ONLY)
