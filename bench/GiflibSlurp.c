/* giflib_slurp FILE: decodes every image of FILE with giflib's DGifSlurp and prints the
 * number of images; the whole-process reference of gif-process.sh. Exit status 2 when
 * giflib rejects the file. */
#include <gif_lib.h>
#include <stdio.h>

int main(int argc, char** argv) {
    int error = 0;
    GifFileType* gif;
    int status = 0;
    if (argc != 2) {
        fprintf(stderr, "usage: giflib_slurp FILE\n");
        return 64;
    }
    gif = DGifOpenFileName(argv[1], &error);
    if (gif == NULL) {
        printf("error %d\n", error);
        return 2;
    }
    if (DGifSlurp(gif) == GIF_OK) {
        printf("frames %d\n", gif->ImageCount);
    } else {
        printf("error %d\n", gif->Error);
        status = 2;
    }
    DGifCloseFile(gif, &error);
    return status;
}
