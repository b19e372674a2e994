#include "platform/large_page_memory.h"
#include "ui/app.h"

int main(int argc, char** argv) {
  zarnith::platform::use_large_page_memory();
  return zarnith::ui::run_zarnith(argc, argv);
}
