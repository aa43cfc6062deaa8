/* A libfluidsynth.so.3 of a FluidSynth of another major version: the game must refuse it. */
void fluid_version(int* major, int* minor, int* micro);

void fluid_version(int* major, int* minor, int* micro) {
    *major = 1;
    *minor = 1;
    *micro = 11;
}
