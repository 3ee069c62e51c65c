#pragma once

// Intel-HEX firmware files to byte images for the bootloader upgrade.
// Free functions with integer result codes shared by the whole module:
//   0 success
//   1 missing argument, empty file, no data records, a data record with no
//     bytes, or a line that does not begin with ':'
//   2 a record type above 5, a malformed address record, or a data record
//     outside the image or beyond the caller's buffer
//   3 the file cannot be opened
//   4 out of memory
//   5 checksum mismatch
//   8 a line whose length does not match its byte count, or a character
//     that is not a hex digit
// Lines end with CR LF; the last line may end without a line break.

enum HexResult {
    HexOk = 0,
    HexMissing = 1,
    HexOutOfRange = 2,
    HexCannotOpen = 3,
    HexNoMemory = 4,
    HexBadChecksum = 5,
    HexBadLine = 8,
};

// Size of the image buffer the upgrade hands in (1 MiB).
constexpr unsigned long HexImageBufferSize = 1048576;

// Converts the Intel-HEX file at `path` (a byte string for fopen) into the
// byte image in `buffer`: byte k is the data byte at the lowest data address
// + k; bytes no record covers keep what the buffer held. `size` is set to
// the image length. Nothing is written at or past `capacity`: a record that
// would reach there gives 2. The buffer stays the caller's.
int HexConvertToByte(const char *path, unsigned char *buffer, unsigned long &size,
                     unsigned long capacity = HexImageBufferSize);

// Checks every record of a loaded file; returns the first failing record's
// code, or 0.
int VerifyHex(const char *text, unsigned long length);

// Parses the record line at `line`, of which `available` characters may be
// read: its byte count, 16-bit address, record type and checksum, and the
// characters to the next record (2n + 13, the CR LF included). Extended
// address records (types 2 and 4) replace the base address; start address
// records (types 3 and 5) carry only the entry point and leave the base as
// it is. Every output may be null. Returns 0, 1 (null line) or 2 (no ':',
// a non-hex digit, a record type above 5, or a record shorter than it says).
int GetHexLinePara(const char *line, unsigned long available, unsigned long *lineLength,
                   unsigned char *byteCount, unsigned long *baseAddress, unsigned short *address,
                   unsigned char *recordType, unsigned char *checksum,
                   unsigned long *entryPoint = nullptr);

// Writes the data bytes of every data record of a loaded file into `buffer`
// at (absolute address - start). Returns 0, 1 (missing argument, start
// 0xFFFFFFFF, a data record with no bytes) or 2 (a record reaching past
// `bufferLength` or lying below `start`).
int Hex2Bin(const char *text, unsigned long length, unsigned char *buffer,
            unsigned long bufferLength, unsigned long start);
