# Reads tests/install/news/NEWS as the build reads NEWS and compares the
# Debian changelog and the AppStream releases with the expected files there.
#   cmake -DSOURCE_DIR=... -DOUTPUT_DIR=... -DVERSION=... -P news_test.cmake
# VERSION is the project's version the newest release must have.
include(${SOURCE_DIR}/cmake/news.cmake)
set(PROJECT_VERSION ${VERSION})
set(fixtures ${SOURCE_DIR}/tests/install/news)
pelun3_read_news(${fixtures}/NEWS ${OUTPUT_DIR}/changelog "M <m@example.org>")

file(READ ${fixtures}/changelog expected)
file(READ ${OUTPUT_DIR}/changelog made)
if(NOT made STREQUAL expected)
  message(FATAL_ERROR "The changelog differs from ${fixtures}/changelog:\n${made}")
endif()
file(READ ${fixtures}/releases.xml expected)
if(NOT "${PELUN3_APPSTREAM_RELEASES}\n" STREQUAL expected)
  message(FATAL_ERROR "The releases differ from ${fixtures}/releases.xml:\n${PELUN3_APPSTREAM_RELEASES}")
endif()
if(NOT PELUN3_RELEASE_DATE STREQUAL "2027-01-02")
  message(FATAL_ERROR "The release date is '${PELUN3_RELEASE_DATE}', not the newest release's")
endif()
