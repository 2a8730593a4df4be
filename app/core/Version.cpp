namespace app {
// The app library always has at least this unit, so it links even before screens exist.
const char* AppName() { return ADDONCRATE_NAME; }
}  // namespace app
