// Keeps a library target valid while a module folder is still empty.
