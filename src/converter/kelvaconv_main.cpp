// kelvaconv: converts the sequential text thermodynamic database to the direct-access one.
int main() { return 0; }
