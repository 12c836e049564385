// The settings file's surroundings on disk: the folders made for it, the file
// a symbolic link in its place stands for, and the temporary files that
// writers killed mid-write leave beside it. No GL.
#pragma once

#include <string>

// The folder part of a path ("." for a bare name).
std::string folderOf(const std::string& path);

// Makes the settings file's folder: the config home and its "mirevault"
// folder at most, mode 0700 (the player's settings are no one else's). The
// folder above the config home (HOME itself, for ~/.config) is never made:
// a home that does not exist stays so. True when the folder is there at the
// end; otherwise errno tells why.
bool makeSettingsFolders(const std::string& settingsFile);

// The file a write to path must replace: path itself, or, when path is a
// symbolic link (or a chain of them), the file at its end, so that the link
// stays a link. A chain that loops or is too long gives path.
std::string linkTarget(const std::string& path);

// The name of a temporary file being written beside file, as mkstemp makes
// it from this pattern.
std::string temporaryPattern(const std::string& file);
// Removes the temporary files beside file that no writer holds any more: ours
// (same owner), named as temporaryPattern names them, regular, older than a
// second and not locked. A live writer keeps its temporary locked.
void removeStaleTemporaries(const std::string& file);
