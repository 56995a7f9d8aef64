// The resource files are compiled into object libraries that Qt links into
// every program or shared library using clinicresources, so their initialisers
// are never dropped by the linker; this file only gives the library a source of its own.
