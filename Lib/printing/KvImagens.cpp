/*
 * Turns picture bytes from a file or the database into a TBitmap, and a TBitmap back into BMP
 * bytes. The file loaders check that the file exists and starts with the right signature, then
 * share one decoder, which copies the pixels out of a cairo surface. A picture that cannot be
 * loaded comes back as null or false. File icons take another path: only an icon name is stored,
 * and no pixels are read.
 */
#include "Lib/printing/KvImagens.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gio/gio.h>

#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/data/FieldDef.h"
#include "platform/report/DadosImagem.h"
#include "platform/ui/Controles.h"

namespace {

// A file that cannot be opened gives an empty string, which the callers' signature checks then
// refuse.
std::string LeArquivo(const std::string& Arquivo) {
  std::ifstream Entrada(Arquivo, std::ios::binary);
  return {std::istreambuf_iterator<char>(Entrada), std::istreambuf_iterator<char>()};
}

std::string ExtensaoMaiuscula(const std::string& Arquivo) {
  std::string E = std::filesystem::path(Arquivo).extension().string();
  std::transform(E.begin(), E.end(), E.begin(), [](unsigned char C) { return std::toupper(C); });
  return E;
}

}  // namespace

std::unique_ptr<TBitmap> BitmapDeImagem(std::string Bytes) {
  const auto Dados = Rel::DecodificaImagem(std::move(Bytes));
  if (!Dados) return nullptr;
  // Cairo may still hold pending drawing, so it is flushed before the pixels are read directly.
  cairo_surface_flush(Dados->Superficie);
  const unsigned char* Origem = cairo_image_surface_get_data(Dados->Superficie);
  const int Passo = cairo_image_surface_get_stride(Dados->Superficie);
  auto Bitmap = std::make_unique<TBitmap>(Dados->Largura, Dados->Altura);
  for (int Y = 0; Y < Dados->Altura; ++Y) {
    // Rows are found by the stride, which can be larger than the width times 4.
    const auto* Linha = reinterpret_cast<const uint32_t*>(Origem + static_cast<size_t>(Y) * Passo);
    // Alpha is replaced by FF: 0x00123456 becomes 0xFF123456.
    for (int X = 0; X < Dados->Largura; ++X) Bitmap->SetPixel(X, Y, 0xFF000000u | (Linha[X] & 0xFFFFFF));
  }
  return Bitmap;
}

bool CarregaImagemBanco(int PkImagem, TBitmap& Grafico) {
  if (PkImagem != 0) {
    TKvClientDataSet Imagem;
    Imagem.RemoteServer = KvAmbiente().RemoteServer;
    Imagem.ProviderName = "dspLeImagemBanco";
    Imagem.FetchParams();
    if (TParam* P = Imagem.Params.FindParam("PkImagem")) P->Value = TValor::Inteiro32(PkImagem);
    if (Imagem.AbreAtivo() && !Imagem.IsEmpty()) {
      const TField* Campo = Imagem.FindField("Imagem");
      if (Campo && Campo->DataType() == TFieldType::ftBlob) {
        if (auto Lida = BitmapDeImagem(Campo->AsString())) {
          Grafico = std::move(*Lida);
          return true;
        }
      }
    }
  }
  // Every failure, key 0 included, ends here and empties Grafico, so the previous picture is not
  // left showing.
  if (!Grafico.Empty()) Grafico = TBitmap();
  return false;
}

void CarregaIconeArquivo(const std::string& Arquivo, TBitmap& Icone, bool Pequeno) {
  if (!std::filesystem::exists(Arquivo)) return;
  gboolean Incerto = FALSE;
  // With no data passed, the type is guessed from the file name alone.
  gchar* Tipo = g_content_type_guess(Arquivo.c_str(), nullptr, 0, &Incerto);
  GIcon* Icon = g_content_type_get_icon(Tipo);
  std::string Nome;
  if (G_IS_THEMED_ICON(Icon)) {
    const gchar* const* Nomes = g_themed_icon_get_names(G_THEMED_ICON(Icon));
    if (Nomes && Nomes[0]) Nome = Nomes[0];
  }
  g_object_unref(Icon);
  g_free(Tipo);
  // The theme draws the icon at the size the screen asks: 16 or 32 pixels.
  Icone = TBitmap(Pequeno ? 16 : 32, Pequeno ? 16 : 32);
  Icone.SetNomeIcone(Nome);
}

std::unique_ptr<TBitmap> BitmapDeJpeg(const std::string& Arquivo) {
  if (!std::filesystem::exists(Arquivo)) return nullptr;
  std::string Bytes = LeArquivo(Arquivo);
  // The content decides, not the extension; a file shorter than three bytes also fails.
  if (Bytes.compare(0, 3, "\xFF\xD8\xFF") != 0) return nullptr;
  return BitmapDeImagem(std::move(Bytes));
}

std::unique_ptr<TBitmap> CarregaBitmapArquivo(const std::string& Arquivo) {
  if (!std::filesystem::exists(Arquivo)) return nullptr;
  const std::string Extensao = ExtensaoMaiuscula(Arquivo);
  if (Extensao == ".JPEG" || Extensao == ".JPG") return BitmapDeJpeg(Arquivo);
  if (Extensao != ".BMP") return nullptr;
  std::string Bytes = LeArquivo(Arquivo);
  if (Bytes.compare(0, 2, "BM") != 0) return nullptr;
  return BitmapDeImagem(std::move(Bytes));
}

std::string ArquivoBmp(const TBitmap& Bitmap) {
  auto Le32 = [](uint32_t V) { return std::string{char(V), char(V >> 8), char(V >> 16), char(V >> 24)}; };
  // Four bytes a pixel keep rows aligned without padding: 2 by 3 pixels take 24 bytes, and the
  // file 78 with its 54 of headers.
  const uint32_t Pixels = static_cast<uint32_t>(Bitmap.Width()) * static_cast<uint32_t>(Bitmap.Height()) * 4;
  // Stored top-down (negative height), BGRA.
  std::string B = "BM" + Le32(54 + Pixels) + Le32(0) + Le32(54) + Le32(40) + Le32(Bitmap.Width()) +
                  Le32(static_cast<uint32_t>(-Bitmap.Height()));
  // The explicit length keeps the zero bytes, where a plain literal would end at the first.
  B += std::string("\1\0\x20\0", 4) + Le32(0) + Le32(Pixels) + Le32(2835) + Le32(2835) + Le32(0) + Le32(0);
  for (uint32_t P : Bitmap.Pixels()) B += Le32(P);
  return B;
}
