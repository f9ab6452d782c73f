// veltraq: standard molal thermodynamic properties of minerals, gases, aqueous species and
// reactions at elevated temperatures and pressures.
int main() { return 0; }
