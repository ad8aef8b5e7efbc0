# The Debian package of the game, made by CPack (scripts/package.sh), and the helpers the install
# rules use.

# Reads the date of the newest entry of a Debian changelog as YYYY-MM-DD into `out`, and checks
# that the entry is the game's version, so the package, the changelog and the AppStream entry
# always tell the same release.
function(korvo_release_date changelog out)
  file(STRINGS ${changelog} lines)
  list(GET lines 0 head)
  if(NOT head MATCHES "^korvo \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "${changelog} must begin with an entry for korvo ${PROJECT_VERSION}")
  endif()
  foreach(line IN LISTS lines)
    if(line MATCHES "^ -- .*  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ")
      set(day ${CMAKE_MATCH_1})
      set(year ${CMAKE_MATCH_3})
      set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
      list(FIND months ${CMAKE_MATCH_2} month)
      math(EXPR month "${month} + 1")
      string(REGEX REPLACE "^([0-9])$" "0\\1" month ${month})
      string(REGEX REPLACE "^([0-9])$" "0\\1" day ${day})
      set(${out} ${year}-${month}-${day} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "${changelog} has no trailer line with a date")
endfunction()

# Writes the installed launcher: the source launcher with the game program and the data folder
# found next to the launcher, so an unpacked package runs from wherever it lies.
function(korvo_launcher source target)
  file(RELATIVE_PATH to_program /${KORVO_INSTALL_GAMESDIR} /${KORVO_INSTALL_PROGRAMDIR}/korvo)
  file(RELATIVE_PATH to_data /${KORVO_INSTALL_GAMESDIR} /${KORVO_INSTALL_GAMEDATADIR})
  file(READ ${source} body)
  string(REPLACE "program=$1\ndata=$2\nshift 2\n"
    "here=$(dirname \"$(readlink -f \"$0\")\")\nprogram=$here/${to_program}\ndata=$here/${to_data}\n"
    body "${body}")
  string(REPLACE "# Usage: korvo-launch.sh GAME_PROGRAM DATA_FOLDER [OPTION...]"
                 "# Usage: korvo [OPTION...]" body "${body}")
  file(WRITE ${target} "${body}")
endfunction()

# The package: korvo_<version>_<arch>.deb with everything in one package, the tools included
# (they are small and need nothing the game does not).
#
# lintian warns package-section-games-but-has-usr-bin: korvo-data and korvo-sim are in /usr/bin
# on purpose, as tools for changing the game's content rather than games to play; a package of
# their own would give players who mod the content a second package to find for two small files.
function(korvo_debian_package)
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGE_NAME korvo)
  set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
  set(CPACK_PACKAGE_CONTACT
      "Korvo developers <maintainers@users.noreply.c-seed-7afc771b.example>")
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "role-playing fighting game")
  # CPack puts the summary in front of this as the synopsis line.
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[You name a hero and send them into the Korvo, the fighting ground, to face
one opponent at a time on a battle screen where two speed-driven turn gauges
decide who acts next. Victories earn points to spend on abilities, spells and
statistics; between fights you shop, heal at the apothecary and save your
hero to a file.
.
The package also holds korvo-data, which converts the game's data files to
and from JSON, and korvo-sim, which replays and simulates battles, for
players who change the game's content.]=])
  set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION games)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_STRIP_FILES ON)
  set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
      OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(CPACK_OUTPUT_FILE_PREFIX ${PROJECT_BINARY_DIR}/package)
  include(CPack)
endfunction()
