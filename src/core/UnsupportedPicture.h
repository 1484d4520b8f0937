#pragma once

// Valid pictures of a kind the loader has no decoder for. They are refused
// with a message that names the kind, so that the user can save the picture
// again in a form that is read, instead of being told that it is damaged.
enum class UnsupportedPicture {
    None,
    Jpeg12Bit,         // 12 bits a sample
    JpegLossless,      // the lossless process (SOF3, SOF7, SOF11, SOF15)
    JpegHierarchical,  // the hierarchical processes (a DHP marker, SOF5-7, SOF13-15)
    JpegLs,            // JPEG-LS, which starts as a JPEG does
    JpegComponents,    // more than four components
    BitmapWithJpeg,    // a bitmap whose pixels are a JPEG stream
    BitmapWithPng,     // a bitmap whose pixels are a PNG stream
    BitmapHuffman,     // OS/2's Huffman-coded one-bit bitmap
    BitmapRunLength24, // OS/2's 24-bit run lengths
    BitmapBitCount,    // 2 or 64 bits a pixel
};
