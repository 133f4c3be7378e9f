// A header of the framework's base, which every folder of the framework may use.
