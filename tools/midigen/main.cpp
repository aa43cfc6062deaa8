// Writes the five background tracks of the game into the folder given on the command line.
#include "pieces.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

namespace {

struct Track {
    const char* file;
    std::size_t bytes;  // the sizes, formats, track counts and divisions the game's catalogue fixes
    int format;
    std::size_t tracks;
    int division;
    midigen::Piece (*compose)();
    // The piece's channel volumes are turned by this many dB so that, played with the game's
    // soundfont at the music's full level, the loudest moment of every piece (the maximum of its
    // BS.1770 momentary loudness) stands at -19.5 LUFS: the stone's click, -18 LUFS on each of two
    // speakers, stands 4.5 LU above it.
    double trim;
};

constexpr Track tracks[] = {
    {"MI1.mid", 25968, 1, 8, 192, midigen::waltz, -7.2},    {"MI2.mid", 7637, 1, 13, 240, midigen::musicBox, -6.5},
    {"MI3.mid", 20925, 1, 6, 192, midigen::baroque, -6.6},  {"MI4.mid", 75102, 1, 17, 192, midigen::ragtime, -4.6},
    {"MI5.mid", 55156, 0, 1, 480, midigen::nocturne, -6.0},
};

void write(const std::filesystem::path& folder, const Track& track) {
    midigen::Piece piece = track.compose();
    auto& song = piece.song;
    if (song.format != track.format || song.tracks.size() != track.tracks || song.division != track.division) {
        throw std::logic_error(std::string(track.file) + ": the piece does not have the catalogue's layout");
    }
    for (midigen::Track& t : song.tracks) t.trimVolume(track.trim);
    const std::size_t music = song.encode().size();
    std::cout << track.file << ": " << music << " bytes of music" << std::endl;
    midigen::fillWithNotes(song, track.bytes, piece.notes);
    const auto bytes = song.encode();
    std::ofstream out(folder / track.file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error(std::string("cannot write ") + track.file);
    std::cout << track.file << ": " << bytes.size() - music << " bytes of program notes\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: midigen <folder>\n";
        return 2;
    }
    std::filesystem::create_directories(argv[1]);
    int status = 0;
    for (const Track& track : tracks) {
        try {
            write(argv[1], track);
        } catch (const std::exception& error) {
            std::cerr << "midigen: " << track.file << ": " << error.what() << '\n';
            status = 1;
        }
    }
    return status;
}
