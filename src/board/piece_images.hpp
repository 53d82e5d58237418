// Where the board's piece images are read: assets/pieces holds the twelve images ("wP.png" to
// "bK.png"), and each folder assets/pieces/<side>/ the same twelve drawn for squares of <side>
// pixels, whose lines keep their width in screen pixels.
#pragma once

#include <filesystem>

// The folder under `pieces` drawn for the smallest side not below `square_size`, so that its images
// are shrunk by a few per cent at most; `pieces` itself when there is none (squares larger than every
// drawn side, or no such folder at all).
std::filesystem::path piece_folder_for(const std::filesystem::path& pieces, int square_size);
