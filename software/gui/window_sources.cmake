# Settings file, main window, install button and progress bar, marker circles.
target_sources(strobix_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/settings_entries.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/install_button.cpp
  ${CMAKE_CURRENT_LIST_DIR}/progress_bar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/circle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/status_message.cpp
  ${CMAKE_CURRENT_LIST_DIR}/announcer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/question_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_placement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/labels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/notice_label.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_window_factory.cpp
)
# The window's words in the user's language.
target_sources(strobix_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/language.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reading_direction.cpp
  ${CMAKE_CURRENT_LIST_DIR}/line_height.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fitting.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ink.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shown_text.cpp
)
