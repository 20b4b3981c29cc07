/*
 * Hands the process's arguments to runMain and returns its status.
 */
#include "app/run.h"

int main(int argc, char** argv) {
    return chipstack::runMain(argc, argv);
}
