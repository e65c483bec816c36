// SDL's browser code calls these from the JavaScript it writes inline, where
// the linker does not look: naming them here keeps them in the program.
mergeInto(LibraryManager.library, {
  sixrooms_sdl_needs__deps: ['$autoResumeAudioContext', '$dynCall'],
  sixrooms_sdl_needs: function() {},
});
