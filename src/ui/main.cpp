#include "ui/app.h"

int main(int argc, char** argv) { return zarnith::ui::run_zarnith(argc, argv); }
