// Linked with every object of the pure library and nothing of GL: it builds
// only while the pure code needs no GL, GLUT or DevIL, and runs for nothing.
int main()
{
    return 0;
}
