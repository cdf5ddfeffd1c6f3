/*
 * Hands the arguments on to wmain unchanged and exits with its result.
 */
#include "PurgexDriver.h"

int main(int argc, char** argv)
{
    return wmain(argc, argv);
}
