# tecnodesk_area(<name> [DEPENDS <area>...])
#
# Every folder of src/ holds two kinds of code, kept apart by the build:
#   core/  records, archives, rules, writers: <name>_core links Qt6::Core only,
#          so a widget header cannot be included there;
#   ui/    one source unit per window: <name>_ui links the widgets.
# A folder with no sources in one of them gets an empty interface library.
function(tecnodesk_area name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  set(core_deps)
  set(ui_deps)
  foreach(dep IN LISTS ARG_DEPENDS)
    list(APPEND core_deps ${dep}_core)
    list(APPEND ui_deps ${dep}_ui)
  endforeach()

  file(GLOB core_sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/core/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/core/*.h)
  file(GLOB ui_sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.qrc)

  list(FILTER core_sources INCLUDE REGEX "\\.cpp$")
  if(core_sources)
    file(GLOB core_all CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/core/*)
    add_library(${name}_core STATIC ${core_all})
    target_include_directories(${name}_core PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name}_core PUBLIC Qt6::Core ${core_deps})
    set_target_properties(${name}_core PROPERTIES AUTOMOC ON)
    # Money is worked out one rounded step at a time: a product is held as a
    # double before it is added or divided. A fused multiply-add would skip
    # that rounding and move a cent, so the compiler may fuse nothing here.
    if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
      target_compile_options(${name}_core PRIVATE -ffp-contract=off)
    endif()
  else()
    add_library(${name}_core INTERFACE)
    target_include_directories(${name}_core INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name}_core INTERFACE Qt6::Core ${core_deps})
  endif()

  list(FILTER ui_sources INCLUDE REGEX "\\.(cpp|qrc)$")
  if(ui_sources)
    file(GLOB ui_all CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/ui/*)
    add_library(${name}_ui STATIC ${ui_all})
    target_link_libraries(${name}_ui PUBLIC ${name}_core ${ui_deps}
                          Qt6::Widgets Qt6::PrintSupport Qt6::Svg Qt6::SvgWidgets)
  else()
    add_library(${name}_ui INTERFACE)
    target_link_libraries(${name}_ui INTERFACE ${name}_core ${ui_deps}
                          Qt6::Widgets Qt6::PrintSupport Qt6::Svg Qt6::SvgWidgets)
  endif()
  set_property(GLOBAL APPEND PROPERTY TECNODESK_AREAS ${name})
endfunction()

# tecnodesk_tests(<folder>)
#
# Every <folder>/**/*_test.cpp becomes one test program, linked to every area
# and to the shared test doubles in tests/support. Tests of core code run
# twice, under the C and the Italian locale, since text and numbers must
# convert the same whatever the process locale. The ThreadSanitizer build
# makes only the tests of TECNODESK_THREADED_TESTS.
function(tecnodesk_tests folder)
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*_test.cpp)
  foreach(source IN LISTS tests)
    get_filename_component(stem ${source} NAME_WE)
    set(target ${folder}_${stem})
    if(TECNODESK_TSAN AND NOT target IN_LIST TECNODESK_THREADED_TESTS)
      continue()
    endif()
    add_executable(${target} ${source})
    target_link_libraries(${target} PRIVATE tecnodesk_test_support)
    set(env "QT_QPA_PLATFORM=offscreen")
    if(source MATCHES "/core/")
      add_test(NAME ${target}.C COMMAND ${target})
      set_tests_properties(${target}.C PROPERTIES ENVIRONMENT "${env};LC_ALL=C")
      add_test(NAME ${target}.it_IT COMMAND ${target})
      set_tests_properties(${target}.it_IT PROPERTIES ENVIRONMENT "${env};LC_ALL=it_IT.UTF-8")
    else()
      add_test(NAME ${target} COMMAND ${target})
      set_tests_properties(${target} PROPERTIES ENVIRONMENT "${env}")
    endif()
  endforeach()
endfunction()
