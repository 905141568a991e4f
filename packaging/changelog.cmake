# The changelog as Debian ships it: CHANGELOG_GZ, compressed with neither a
# name nor a time in the header, so that the same tree builds the same
# package. Its newest entry must be the release that project() numbers, of
# CORVANTIS_RELEASE_DATE, or configuring stops.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS changelog)
file(STRINGS changelog entries REGEX "^corvantis \\(")
list(GET entries 0 newest)
file(STRINGS changelog signatures REGEX "^ -- ")
list(GET signatures 0 signed)
string(REPLACE "-" ";" date ${CORVANTIS_RELEASE_DATE})
list(GET date 0 year)
list(GET date 1 month)
list(GET date 2 day)
math(EXPR month "${month} - 1")
math(EXPR day "${day}")
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(GET months ${month} month)
if(NOT newest MATCHES "^corvantis \\(${PROJECT_VERSION}\\) " OR NOT signed MATCHES ", 0?${day} ${month} ${year} ")
  message(FATAL_ERROR "packaging/changelog: the newest entry is not ${PROJECT_VERSION} of ${CORVANTIS_RELEASE_DATE}:\n"
                      "${newest}\n${signed}")
endif()
find_program(GZIP gzip REQUIRED)
set(CHANGELOG_GZ ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
add_custom_command(
    OUTPUT ${CHANGELOG_GZ}
    COMMAND ${GZIP} -9n -c ${CMAKE_CURRENT_SOURCE_DIR}/changelog > ${CHANGELOG_GZ}
    DEPENDS changelog
    COMMENT "Compressing the changelog")
add_custom_target(changelog_gz ALL DEPENDS ${CHANGELOG_GZ})
