# Runs in CPack before packing, ahead of dpkg-shlibdeps: the symbols velora links are all in
# libsndfile 1.0.20, but it reads and writes MP3 only with 1.1.0 and later. A package-local
# shlibs file in the staging folder's debian/ (which CPack removes before packing) makes the
# library's dependency say so.
file(WRITE "${CPACK_TEMPORARY_DIRECTORY}/debian/shlibs.local" "libsndfile 1 libsndfile1 (>= 1.1.0)\n")
