#pragma once
// Pictures for forms and printouts: from the picture table on the server,
// from files, and the desktop's icon of a file's type.
#include <memory>
#include <string>

class TBitmap;

// Key 0 empties the picture and answers false; otherwise the picture of
// that key of the table IMAGENS, false (the picture emptied) when there is
// none or it cannot be read.
bool CarregaImagemBanco(int PkImagem, TBitmap& Grafico);
// When the file exists, the icon of its type in the desktop's icon theme.
void CarregaIconeArquivo(const std::string& Arquivo, TBitmap& Icone, bool Pequeno);
// The pixels of a PNG, JPEG or BMP picture's bytes, opaque; null when the
// bytes are no such picture.
std::unique_ptr<TBitmap> BitmapDeImagem(std::string Bytes);
// Null when the file is missing or is not a JPEG picture.
std::unique_ptr<TBitmap> BitmapDeJpeg(const std::string& Arquivo);
// By the extension: .jpg and .jpeg as JPEG, .bmp as a Windows bitmap; null
// for any other or a missing file.
std::unique_ptr<TBitmap> CarregaBitmapArquivo(const std::string& Arquivo);
// The picture as a 32-bit Windows bitmap file, for the report layer.
std::string ArquivoBmp(const TBitmap& Bitmap);
