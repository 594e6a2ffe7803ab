/*
 * Turns the bytes of a PNG, BMP or JPEG picture into a cairo image surface, and a surface back
 * into JPEG bytes. DecodificaImagem picks the decoder by the signature at the start of the data; a
 * decoder that cannot read it answers null, which travels up to CarregaDados and leaves the
 * TImagem empty. Reading and writing JPEG share TErroJpeg, whose jump target must be set before
 * the work with libjpeg begins. The BMP and JPEG decoders write pixel memory directly, so they
 * mark the surface dirty when done.
 */
#include "platform/report/DadosImagem.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include <jpeglib.h>

#include "platform/report/Objetos.h"

namespace Rel {

namespace {

// Holds a reference, so the string must outlive the decoding.
struct TLeituraPng {
  const std::string& Bytes;
  size_t Posicao = 0;
};

cairo_status_t LePng(void* Fechamento, unsigned char* Destino, unsigned int Tamanho) {
  auto* L = static_cast<TLeituraPng*>(Fechamento);
  // Posicao never passes the size, so the subtraction cannot wrap. With 100 bytes and Posicao 96,
  // a request for 8 fails and copies nothing.
  if (L->Bytes.size() - L->Posicao < Tamanho) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(Destino, L->Bytes.data() + L->Posicao, Tamanho);
  L->Posicao += Tamanho;
  return CAIRO_STATUS_SUCCESS;
}

cairo_surface_t* DecodificaPng(const std::string& Bytes) {
  TLeituraPng Leitura{Bytes};
  cairo_surface_t* S = cairo_image_surface_create_from_png_stream(LePng, &Leitura);
  // On failure cairo answers an error surface rather than null, and that one has to be released
  // too.
  if (cairo_surface_status(S) == CAIRO_STATUS_SUCCESS) return S;
  cairo_surface_destroy(S);
  return nullptr;
}

// libjpeg reports errors by longjmp; no C++ object lives across it.
struct TErroJpeg {
  // Must stay the first member: SaiJpeg casts libjpeg's pointer to it back to TErroJpeg.
  jpeg_error_mgr Padrao;
  std::jmp_buf Salto;
};

// An error_exit handler must not return to libjpeg, so it jumps to the setjmp of the function that
// began the work.
void SaiJpeg(j_common_ptr Info) { std::longjmp(reinterpret_cast<TErroJpeg*>(Info->err)->Salto, 1); }
void SilenciaJpeg(j_common_ptr) {}

cairo_surface_t* DecodificaJpeg(const std::string& Bytes, bool& EhCmyk) {
  jpeg_decompress_struct Info;
  TErroJpeg Erro;
  Info.err = jpeg_std_error(&Erro.Padrao);
  Erro.Padrao.error_exit = SaiJpeg;
  Erro.Padrao.output_message = SilenciaJpeg;
  // volatile because both pointers change after setjmp and are read after the jump, where ordinary
  // locals could have lost their values. Null means not allocated yet.
  cairo_surface_t* volatile S = nullptr;
  unsigned char* volatile Cmyk = nullptr;
  if (setjmp(Erro.Salto)) {
    jpeg_destroy_decompress(&Info);
    if (S) cairo_surface_destroy(S);
    std::free(Cmyk);
    return nullptr;
  }
  jpeg_create_decompress(&Info);
  jpeg_mem_src(&Info, reinterpret_cast<const unsigned char*>(Bytes.data()), Bytes.size());
  jpeg_read_header(&Info, TRUE);
  // Known only once the header is read, and needed before jpeg_start_decompress, which fixes the
  // output format.
  EhCmyk = Info.jpeg_color_space == JCS_CMYK || Info.jpeg_color_space == JCS_YCCK;
  Info.out_color_space = EhCmyk ? JCS_CMYK : JCS_EXT_BGRX;  // BGRX is cairo's RGB24 in memory
  jpeg_start_decompress(&Info);
  S = cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(Info.output_width),
                                 static_cast<int>(Info.output_height));
  unsigned char* Pixels = cairo_image_surface_get_data(S);
  const int Passo = cairo_image_surface_get_stride(S);
  if (EhCmyk) Cmyk = static_cast<unsigned char*>(std::malloc(Info.output_width * 4));
  while (Info.output_scanline < Info.output_height) {
    unsigned char* Linha = Pixels + static_cast<size_t>(Info.output_scanline) * Passo;
    // CMYK rows go through a side buffer to be converted; the others are decoded straight into the
    // surface.
    JSAMPROW Alvo = EhCmyk ? Cmyk : Linha;
    jpeg_read_scanlines(&Info, &Alvo, 1);
    if (!EhCmyk) continue;
    // Adobe CMYK JPEGs hold inverted values: R = C * K / 255 with C and K as stored.
    for (JDIMENSION X = 0; X < Info.output_width; ++X) {
      const unsigned K = Cmyk[X * 4 + 3];
      // Example: C 200 and K 128 as stored give 200 * 128 / 255 = 100 for red. Blue comes first in
      // memory, so red goes to offset 2.
      Linha[X * 4 + 2] = static_cast<unsigned char>(Cmyk[X * 4] * K / 255);
      Linha[X * 4 + 1] = static_cast<unsigned char>(Cmyk[X * 4 + 1] * K / 255);
      Linha[X * 4 + 0] = static_cast<unsigned char>(Cmyk[X * 4 + 2] * K / 255);
    }
  }
  jpeg_finish_decompress(&Info);
  jpeg_destroy_decompress(&Info);
  std::free(Cmyk);
  cairo_surface_mark_dirty(S);
  return S;
}

// Little-endian and byte by byte, so alignment and the machine's byte order do not matter. Going
// through uint8_t keeps bytes above 127 from extending their sign. The caller makes sure that P +
// 3 lies inside B.
uint32_t Le32(const std::string& B, size_t P) {
  return uint32_t(uint8_t(B[P])) | uint32_t(uint8_t(B[P + 1])) << 8 | uint32_t(uint8_t(B[P + 2])) << 16 |
         uint32_t(uint8_t(B[P + 3])) << 24;
}
uint16_t Le16(const std::string& B, size_t P) { return uint16_t(uint8_t(B[P]) | uint8_t(B[P + 1]) << 8); }

// Uncompressed Windows bitmaps of 8 (with palette), 24 or 32 bits, stored
// bottom-up or top-down; other kinds answer null.
cairo_surface_t* DecodificaBmp(const std::string& B) {
  // 14 bytes of file header and 40 of the smallest info header accepted; the fixed offsets read
  // below lie within them.
  if (B.size() < 54) return nullptr;
  const uint32_t Inicio = Le32(B, 10), Cabecalho = Le32(B, 14);
  const int32_t Largura = static_cast<int32_t>(Le32(B, 18));
  const int32_t AlturaBruta = static_cast<int32_t>(Le32(B, 22));
  const uint16_t Bits = Le16(B, 28);
  const uint32_t Compressao = Le32(B, 30);
  const bool TopoPrimeiro = AlturaBruta < 0;
  // In 64 bits, since negating the lowest 32-bit value would overflow.
  const int64_t Altura = TopoPrimeiro ? -int64_t(AlturaBruta) : AlturaBruta;
  if (Cabecalho < 40 || Largura <= 0 || Altura <= 0 || Largura > 20000 || Altura > 20000) return nullptr;
  if (!(Compressao == 0 || (Compressao == 3 && Bits == 32))) return nullptr;
  if (Bits != 8 && Bits != 24 && Bits != 32) return nullptr;
  // Rows are padded to 4 bytes: 3 pixels of 24 bits make 72 bits, and (72 + 31) / 32 * 4 gives 12
  // bytes, of which 9 are used.
  const size_t Passo = ((size_t(Largura) * Bits + 31) / 32) * 4;
  // Dividing avoids an overflowing product, and the first test keeps the subtraction from
  // wrapping. From here on the pixel rows are known to lie inside B.
  if (Inicio > B.size() || (B.size() - Inicio) / Passo < size_t(Altura)) return nullptr;
  const size_t Paleta = 14 + Cabecalho;
  // An index byte can reach 255, so a full palette of 1024 bytes must fit before the pixels.
  if (Bits == 8 && Paleta + 256 * 4 > Inicio) return nullptr;

  cairo_surface_t* S = cairo_image_surface_create(CAIRO_FORMAT_RGB24, Largura, int(Altura));
  unsigned char* Destino = cairo_image_surface_get_data(S);
  const int PassoDestino = cairo_image_surface_get_stride(S);
  for (int64_t Y = 0; Y < Altura; ++Y) {
    // Bottom-up files are read from their last stored row: with height 10, output row 0 comes from
    // row 9.
    const size_t Linha = Inicio + size_t(TopoPrimeiro ? Y : Altura - 1 - Y) * Passo;
    auto* Pixels = reinterpret_cast<uint32_t*>(Destino + Y * PassoDestino);
    for (int32_t X = 0; X < Largura; ++X) {
      size_t P = Linha + size_t(X) * (Bits / 8);
      // The byte is an index here, so P moves on to its palette entry, which holds blue, green and
      // red in the same order as a direct pixel.
      if (Bits == 8) P = Paleta + size_t(uint8_t(B[P])) * 4;
      Pixels[X] = 0xFF000000u | uint32_t(uint8_t(B[P + 2])) << 16 | uint32_t(uint8_t(B[P + 1])) << 8 |
                  uint32_t(uint8_t(B[P]));
    }
  }
  cairo_surface_mark_dirty(S);
  return S;
}

bool EhBmp(const std::string& B) { return B.size() > 2 && B.compare(0, 2, "BM") == 0; }
bool EhPng(const std::string& B) { return B.size() > 8 && B.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0; }
bool EhJpeg(const std::string& B) { return B.size() > 3 && B.compare(0, 3, "\xFF\xD8\xFF") == 0; }

}  // namespace

std::shared_ptr<const TDadosImagem> DecodificaImagem(std::string Bytes) {
  auto Dados = std::make_shared<TDadosImagem>();
  if (EhPng(Bytes)) {
    Dados->Superficie = DecodificaPng(Bytes);
  } else if (EhBmp(Bytes)) {
    Dados->Superficie = DecodificaBmp(Bytes);
  } else if (EhJpeg(Bytes)) {
    bool EhCmyk = false;
    Dados->Superficie = DecodificaJpeg(Bytes, EhCmyk);
    // Moved after decoding, which still reads Bytes, and before cairo is given the address. cairo
    // does not copy the data, so Arquivo must stay unchanged while the surface uses it.
    Dados->Arquivo = std::move(Bytes);
    // PDFs embed a grey or RGB JPEG as it is; CMYK ones go as decoded pixels.
    if (Dados->Superficie && !EhCmyk)
      cairo_surface_set_mime_data(Dados->Superficie, CAIRO_MIME_TYPE_JPEG,
                                  reinterpret_cast<const unsigned char*>(Dados->Arquivo.data()),
                                  Dados->Arquivo.size(), nullptr, nullptr);
  }
  if (!Dados->Superficie) return nullptr;
  Dados->Largura = cairo_image_surface_get_width(Dados->Superficie);
  Dados->Altura = cairo_image_surface_get_height(Dados->Superficie);
  return Dados;
}

std::string CodificaJpeg(cairo_surface_t* S, int Qualidade) {
  // Pending drawing has to reach the pixel memory before it is read.
  cairo_surface_flush(S);
  jpeg_compress_struct Info;
  TErroJpeg Erro;
  Info.err = jpeg_std_error(&Erro.Padrao);
  Erro.Padrao.error_exit = SaiJpeg;
  Erro.Padrao.output_message = SilenciaJpeg;
  unsigned char* volatile Saida = nullptr;
  unsigned long volatile Tamanho = 0;
  if (setjmp(Erro.Salto)) {
    jpeg_destroy_compress(&Info);
    std::free(Saida);
    throw ERelatorio("Não foi possível gerar a imagem JPEG.");
  }
  jpeg_create_compress(&Info);
  jpeg_mem_dest(&Info, const_cast<unsigned char**>(&Saida), const_cast<unsigned long*>(&Tamanho));
  Info.image_width = static_cast<JDIMENSION>(cairo_image_surface_get_width(S));
  Info.image_height = static_cast<JDIMENSION>(cairo_image_surface_get_height(S));
  Info.input_components = 4;
  Info.in_color_space = JCS_EXT_BGRX;
  jpeg_set_defaults(&Info);
  // Brought into range: 0 becomes 1 and 150 becomes 100.
  jpeg_set_quality(&Info, Qualidade < 1 ? 1 : Qualidade > 100 ? 100 : Qualidade, TRUE);
  jpeg_start_compress(&Info, TRUE);
  unsigned char* Pixels = cairo_image_surface_get_data(S);
  const int Passo = cairo_image_surface_get_stride(S);
  while (Info.next_scanline < Info.image_height) {
    JSAMPROW Linha = Pixels + static_cast<size_t>(Info.next_scanline) * Passo;
    jpeg_write_scanlines(&Info, &Linha, 1);
  }
  jpeg_finish_compress(&Info);
  jpeg_destroy_compress(&Info);
  std::string Jpeg(reinterpret_cast<const char*>(Saida), Tamanho);
  std::free(Saida);
  return Jpeg;
}

bool TImagem::CarregaArquivo(const std::string& Arquivo) {
  std::ifstream Entrada(Arquivo, std::ios::binary);
  if (!Entrada) {
    // A file that cannot be opened drops the picture held before, just as data that fails to
    // decode does.
    Limpa();
    return false;
  }
  return CarregaDados(std::string(std::istreambuf_iterator<char>(Entrada), {}));
}

bool TImagem::CarregaDados(std::string_view Bytes) {
  FDados = DecodificaImagem(std::string(Bytes));
  return !Vazia();
}

void TImagem::Limpa() { FDados.reset(); }

}  // namespace Rel
