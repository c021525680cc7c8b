# Read by CTest once the tests of a folder are discovered: each test asks for the memory it takes
# under the sanitizers, in units of 256 MB, from the pool that `make test` gives CTest
# (scripts/test-resources). Without a pool CTest ignores the asks.
# Measured under the sanitizers (anonymous memory, docs/performance.md): the tests that play whole scenes
# (the town, its popups, the first session) take up to about 2 GB, the rest about 0.75 GB.
set(isle_heavy_test_pattern "Scene|Offscreen|Screenshot|FirstSession|SecondDay|Town|Popup|Tutorial|GameRun")
get_cmake_property(isle_variables VARIABLES)
foreach(isle_variable IN LISTS isle_variables)
  if(NOT isle_variable MATCHES "_TESTS$")
    continue()
  endif()
  foreach(isle_test IN LISTS ${isle_variable})
    if(isle_test MATCHES "${isle_heavy_test_pattern}")
      set_tests_properties("${isle_test}" PROPERTIES RESOURCE_GROUPS "memory:8")
    else()
      set_tests_properties("${isle_test}" PROPERTIES RESOURCE_GROUPS "memory:3")
    endif()
  endforeach()
  # A later folder's run of this file sees these lists too; each test asks once.
  unset(${isle_variable})
endforeach()
