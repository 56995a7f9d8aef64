// Qt compiles the resource files into the library itself when it is shared, and
// into object libraries linked into every program when it is static, so their
// initialisers are never dropped; this file only gives the library a source of its own.
