/* The shop-shaped floor (bare-posting-toko.c) as a function the bench calls in its own process. */
#define LANTAI_DALAM
#include "bare-posting-toko.c"
