# Reference data made at build time by the Python scripts beside the tests:
# big-integer cases, Blowfish CBC cases, public-key fixtures and the authentication
# tests' keys (fixed seeds).
find_package(Python3 COMPONENTS Interpreter REQUIRED)
set(zanapi_fixture_dir ${CMAKE_BINARY_DIR}/tests/ZANAPI)
set(zanapi_fixtures)
foreach(script bigint_cases powmod_cases blowfish_cbc_cases elgamal_fixture auth_keys)
  set(out ${zanapi_fixture_dir}/${script}.txt)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${zanapi_fixture_dir}
    COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tests/ZANAPI/${script}.py 1 ${out}
    DEPENDS ${CMAKE_SOURCE_DIR}/tests/ZANAPI/${script}.py ${CMAKE_SOURCE_DIR}/tests/ZANAPI/elgamal_fixture.py
    VERBATIM)
  list(APPEND zanapi_fixtures ${out})
endforeach()
add_custom_target(zanapi_fixtures ALL DEPENDS ${zanapi_fixtures})
if(TARGET zanapi_tests)
  add_dependencies(zanapi_tests zanapi_fixtures)
endif()
