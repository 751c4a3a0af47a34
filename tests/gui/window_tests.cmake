# Tests of the settings file, main window, button, bar and circles.
strobix_test(test_settings gui ${CMAKE_CURRENT_LIST_DIR}/test_settings.cpp)
strobix_test(test_button_and_bar gui ${CMAKE_CURRENT_LIST_DIR}/test_button_and_bar.cpp)
strobix_test(test_circles gui ${CMAKE_CURRENT_LIST_DIR}/test_circles.cpp)

add_executable(window_probe ${CMAKE_CURRENT_LIST_DIR}/window_probe.cpp)
target_link_libraries(window_probe PRIVATE strobix_gui)

# The same window tests at the scales 1.0 and 1.04 of the screen's logical resolution.
strobix_test(test_main_window gui ${CMAKE_CURRENT_LIST_DIR}/test_main_window.cpp)
target_compile_definitions(test_main_window PRIVATE WINDOW_PROBE="$<TARGET_FILE:window_probe>")
add_dependencies(test_main_window window_probe)
set_tests_properties(test_main_window PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_FONT_DPI=96")
add_test(NAME test_main_window_scaled COMMAND test_main_window)
set_tests_properties(test_main_window_scaled PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_FONT_DPI=100")

# The window on X screens of several sizes and resolutions, each an Xvfb of its own.
add_executable(placement_probe ${CMAKE_CURRENT_LIST_DIR}/placement_probe.cpp)
target_link_libraries(placement_probe PRIVATE strobix_gui)
strobix_test(test_window_on_screens gui ${CMAKE_CURRENT_LIST_DIR}/test_window_on_screens.cpp)
target_compile_definitions(test_window_on_screens PRIVATE PLACEMENT_PROBE="$<TARGET_FILE:placement_probe>")
add_dependencies(test_window_on_screens placement_probe)

# The translations: the language chosen, every text in every language, English where a
# translation is missing.
strobix_test(test_translations gui ${CMAKE_CURRENT_LIST_DIR}/test_translations.cpp)
target_compile_definitions(test_translations PRIVATE TRANSLATIONS_DIR="${PROJECT_SOURCE_DIR}/translations")
