#pragma once
// The five music tracks live in the program as data resources MI1 ... MI5; the players read them
// from files in the program's private temporary folder while the program runs.
#include <filesystem>

namespace audio {

// The file of track `i` (1 to 5): m<i>.mid in the private temporary folder.
std::filesystem::path trackFile(int i);
// Writes every track to its file, replacing a file of that name. Throws when the folder cannot be
// written.
void writeTrackFiles();
// Gives each player its track: mp1 m1, mp2 m4, mp3 m3, mp4 m2, mp5 m5.
void assignTrackFiles();
// Deletes the track files, skipping any that cannot be deleted, and then the private folder.
void deleteTrackFiles();

}  // namespace audio
