/*
 * Runs the program through run_zarnith with large_page_memory(), returning its result.
 */
#include "platform/large_page_memory.h"
#include "ui/app.h"

int main(int argc, char** argv) {
  return zarnith::ui::run_zarnith(argc, argv, zarnith::platform::large_page_memory());
}
