# The Firebird client library as one imported target, Firebird::fbclient,
# found once for every target that talks to the engine directly (statement
# cancelling, backup and restore, creating databases, the test fixtures).
if(NOT TARGET Firebird::fbclient)
  find_library(FBCLIENT_LIBRARY NAMES fbclient REQUIRED)
  find_path(FBCLIENT_INCLUDE_DIR ibase.h REQUIRED)
  add_library(Firebird::fbclient UNKNOWN IMPORTED)
  set_target_properties(Firebird::fbclient PROPERTIES
    IMPORTED_LOCATION ${FBCLIENT_LIBRARY}
    INTERFACE_INCLUDE_DIRECTORIES ${FBCLIENT_INCLUDE_DIR})
endif()
