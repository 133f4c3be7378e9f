// Enabled only in the private GNOME Shell a test starts: the shell's Eval and
// screenshot calls answer any caller then, as they answer GNOME's own tools.
class Extension {
  enable() { global.context.unsafe_mode = true; }
  disable() { global.context.unsafe_mode = false; }
}

function init() { return new Extension(); }
