// A menu picture exactly the window's size is copied into the window, not
// drawn: the copy needs no shading, so the first title frame does not wait
// for the driver to build the shader of a textured quad.
#pragma once

// Copies the 2D texture (its level 0) into the window's bound draw buffer,
// pixel for pixel, when it is exactly width x height and the driver has
// framebuffer objects: the pixels a textured quad over the whole window
// shows. False, with nothing drawn, otherwise. The picture is read through
// readFramebuffer, made on the first copy (while 0) and kept for the next.
bool copyPictureToWindow(unsigned int& readFramebuffer, unsigned int texture, int width, int height);
